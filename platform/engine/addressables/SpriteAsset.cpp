#include "engine/addressables/SpriteAsset.hpp"

#include <stdexcept>

// The image reader's functions stay private to this file, so another user of the reader cannot clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

SpriteAsset::Image SpriteAsset::ReadFile(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) throw std::runtime_error("SpriteAsset: cannot read the image '" + path + "'");
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(data, data + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(data);
    return Image{width, height, std::move(pixels)};
}

const std::vector<std::uint8_t>& SpriteAsset::pixels() const {
    static const std::vector<std::uint8_t> none;
    return pixels_ ? *pixels_ : none;
}

const std::uint8_t* SpriteAsset::Pixel(int x, int y) const {
    if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("SpriteAsset: the pixel lies outside the image");
    return pixels_->data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
}

}  // namespace engine
