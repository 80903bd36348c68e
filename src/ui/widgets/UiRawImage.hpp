#pragma once

#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/world/Texture2D.hpp"

namespace engine {
class RawImage;
}

namespace corvane {

// A thin wrapper over the engine raw image of its own object.
class UiRawImage : public engine::Cloneable<UiRawImage, engine::Component> {
public:
    UiRawImage() = default;
    UiRawImage(const UiRawImage& other) : Cloneable(other) {}

    engine::RawImage* RawImage() const;
    std::shared_ptr<engine::Texture2D> Texture() const;
    void Texture(std::shared_ptr<engine::Texture2D> texture);
    engine::Color Color() const;
    void Color(engine::Color color);
    float Alpha() const { return Color().a; }
    void Alpha(float alpha);
};

}  // namespace corvane
