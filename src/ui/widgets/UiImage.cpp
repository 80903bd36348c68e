/*
 * Forwards sprite and color to the engine image on the same object; without one, reads give null
 * or white and writes do nothing.
 */
#include "ui/widgets/UiImage.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

engine::Image* UiImage::Image() const { return GetComponent<engine::Image>(); }

std::shared_ptr<engine::Sprite> UiImage::Sprite() const {
    engine::Image* image = Image();
    return image ? image->sprite() : nullptr;
}

void UiImage::Sprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::Image* image = Image()) image->SetSprite(std::move(sprite));
}

engine::Color UiImage::Color() const {
    engine::Image* image = Image();
    return image ? image->color() : engine::Color::white();
}

void UiImage::Color(engine::Color color) {
    if (engine::Image* image = Image()) image->SetColor(color);
}

// The color is read and written back whole: (1, 0, 0, 1) with an alpha of 0.5 becomes (1, 0, 0,
// 0.5).
void UiImage::Alpha(float alpha) {
    engine::Color color = Color();
    color.a = alpha;
    Color(color);
}

}  // namespace corvane
