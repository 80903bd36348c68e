#pragma once

#include <memory>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/world/Sprite.hpp"

namespace engine {
class Image;
}

namespace corvane {

// A thin wrapper over the engine image of its own object.
class UiImage : public engine::Cloneable<UiImage, engine::Behaviour> {
public:
    UiImage() = default;
    UiImage(const UiImage& other) : Cloneable(other) {}

    // The engine image of the object (null when it has none).
    engine::Image* Image() const;
    std::shared_ptr<engine::Sprite> Sprite() const;
    void Sprite(std::shared_ptr<engine::Sprite> sprite);
    engine::Color Color() const;
    void Color(engine::Color color);
    float Alpha() const { return Color().a; }
    // Replaces only the alpha.
    void Alpha(float alpha);
};

}  // namespace corvane
