#pragma once

#include <memory>
#include <string>

#include "engine/Math.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine {

// A rectangle of a texture in pixels (y up from the texture's bottom row), with a pivot (normalised, inside
// the rectangle) and a pixels-per-unit scale for world-space sprites.
class Sprite {
public:
    // std::invalid_argument when the texture is null or the rectangle leaves it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // The whole texture, centred pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }  // normalised
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The rectangle in normalised texture coordinates.
    Rect uvRect() const;
    // Size in world units.
    Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

}  // namespace engine
