#pragma once

#include <cstdint>

#include "engine/world/Renderer.hpp"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on its object with its material and property block.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    MeshRenderer() : Cloneable(Kind::Mesh) {}
    // A copy looks its own filter up.
    MeshRenderer(const MeshRenderer& other) : Cloneable(other) {}
    // The first live MeshFilter of the object; looked up again only after the object's components changed
    // or the filter found was destroyed.
    MeshFilter* filter() const;
    // The filter the last lookup found, unchecked (possibly destroyed since): only for asking for its memory early.
    const MeshFilter* lastFoundFilter() const { return filter_; }
    Bounds localBounds() const override;

private:
    mutable MeshFilter* filter_ = nullptr;
    mutable std::uint32_t filterVersion_ = 0;
    mutable bool filterKnown_ = false;
};

}  // namespace engine
