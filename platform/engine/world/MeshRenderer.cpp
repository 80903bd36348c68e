/*
 * Remembers the MeshFilter lookup, a null result included, until the object's component version
 * changes or the found filter dies. localBounds goes through it and returns default bounds without
 * a filter or mesh.
 */
#include "engine/world/MeshRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/MeshFilter.hpp"

namespace engine {

MeshFilter* MeshRenderer::filter() const {
    if (!hasObject()) return nullptr;
    const GameObject& object = gameObject();
    if (filterKnown_ && filterVersion_ == object.componentsVersion() && (filter_ == nullptr || filter_->IsAlive()))
        return filter_;
    filter_ = object.GetComponent<MeshFilter>();
    filterVersion_ = object.componentsVersion();
    filterKnown_ = true;
    return filter_;
}

Bounds MeshRenderer::localBounds() const {
    MeshFilter* f = filter();
    return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
}

}  // namespace engine
