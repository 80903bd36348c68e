#pragma once

#include <memory>

#include "engine/world/Renderer.hpp"
#include "engine/world/Sprite.hpp"

namespace engine {

// Draws a sprite in the world, centred on its pivot, one unit per pixelsPerUnit pixels, tinted by colour.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() : Cloneable(Kind::Sprite) {}

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds localBounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
