#pragma once

#include "engine/world/Renderer.hpp"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on its object with its material and property block.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() : Cloneable(Kind::Mesh) {}
    MeshFilter* filter() const;
    Bounds localBounds() const override;
};

}  // namespace engine
