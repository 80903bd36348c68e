#include "engine/world/MeshRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/world/MeshFilter.hpp"

namespace engine {

MeshFilter* MeshRenderer::filter() const { return hasObject() ? gameObject().GetComponent<MeshFilter>() : nullptr; }

Bounds MeshRenderer::localBounds() const {
    MeshFilter* f = filter();
    return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
}

}  // namespace engine
