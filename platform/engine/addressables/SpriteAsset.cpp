/*
 * Moves decoded PNG bytes into a shared read-only buffer and gives bounds-checked access to single
 * pixels.
 */
#include "engine/addressables/SpriteAsset.hpp"

#include <stdexcept>

#include "engine/world/PngCodec.hpp"

namespace engine {

SpriteAsset::Image SpriteAsset::ReadFile(const std::string& path) {
    PngCodec::Image image = PngCodec::ReadFile(path, PngCodec::MaxTextureSide);
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(std::move(image.rgba));
    return Image{image.width, image.height, std::move(pixels)};
}

const std::vector<std::uint8_t>& SpriteAsset::pixels() const {
    // Gives an asset without pixels something lasting to return by reference.
    static const std::vector<std::uint8_t> none;
    return pixels_ ? *pixels_ : none;
}

const std::uint8_t* SpriteAsset::Pixel(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("SpriteAsset: the pixel lies outside the image");
    // Four bytes per pixel: with width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
    return pixels_->data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
}

}  // namespace engine
