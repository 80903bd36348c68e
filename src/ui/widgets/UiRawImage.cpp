/*
 * Forwards texture and color to the engine raw image on the same object; without one, reads give
 * null or white and writes do nothing.
 */
#include "ui/widgets/UiRawImage.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RawImage.hpp"

namespace corvane {

// Inside the class RawImage names this method, so the engine type has to be qualified.
engine::RawImage* UiRawImage::RawImage() const { return GetComponent<engine::RawImage>(); }

std::shared_ptr<engine::Texture2D> UiRawImage::Texture() const {
    engine::RawImage* image = RawImage();
    return image ? image->texture() : nullptr;
}

void UiRawImage::Texture(std::shared_ptr<engine::Texture2D> texture) {
    if (engine::RawImage* image = RawImage()) image->SetTexture(std::move(texture));
}

engine::Color UiRawImage::Color() const {
    engine::RawImage* image = RawImage();
    return image ? image->color() : engine::Color::white();
}

void UiRawImage::Color(engine::Color color) {
    if (engine::RawImage* image = RawImage()) image->SetColor(color);
}

// Red, green and blue are read first and written back unchanged with the new alpha.
void UiRawImage::Alpha(float alpha) {
    engine::Color color = Color();
    color.a = alpha;
    Color(color);
}

}  // namespace corvane
