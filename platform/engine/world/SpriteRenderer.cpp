/*
 * Computes a sprite's flat local bounds.
 */
#include "engine/world/SpriteRenderer.hpp"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds();
    Vector2 size = sprite_->worldSize();
    Vector2 pivot = sprite_->pivot();
    // Pivot (0, 0) with size 2x1 puts the centre at (1, 0.5).
    Vector3 center{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
    return Bounds(center, Vector3(size.x, size.y, 0));
}

}  // namespace engine
