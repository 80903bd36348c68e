#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/world/Mesh.hpp"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws. Copies share the mesh.
class MeshFilter : public Cloneable<MeshFilter, Component> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The mesh to edit; an empty one is made when there is none.
    Mesh& mesh() {
        if (!mesh_) mesh_ = std::make_shared<Mesh>();
        return *mesh_;
    }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
