/*
 * Builds sprites from a checked texture rectangle and converts it to normalised coordinates; the
 * one-argument Create passes the whole texture through the same checks.
 */
#include "engine/world/Sprite.hpp"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
    // Edges may touch the border: x 28 plus width 100 fits a 128-pixel texture.
    if (rect.x < 0 || rect.y < 0 || rect.width < 0 || rect.height < 0 ||
        rect.xMax() > static_cast<float>(texture->width()) || rect.yMax() > static_cast<float>(texture->height()))
        throw std::invalid_argument("Sprite::Create: the rectangle is outside the texture");
    if (pixelsPerUnit <= 0) throw std::invalid_argument("Sprite::Create: pixels per unit must be positive");
    auto sprite = std::make_shared<Sprite>();
    // The name is read before the move below empties the pointer.
    sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Create(std::move(texture), whole);
}

Rect Sprite::uvRect() const {
    // A missing or zero-sized texture divides by 1 instead of 0. With a 200x100 texture, the
    // rectangle (50, 25, 100, 50) gives (0.25, 0.25, 0.5, 0.5).
    float w = texture_ && texture_->width() > 0 ? static_cast<float>(texture_->width()) : 1.0f;
    float h = texture_ && texture_->height() > 0 ? static_cast<float>(texture_->height()) : 1.0f;
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
