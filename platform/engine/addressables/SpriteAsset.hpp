#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {

// An image file loaded as an asset: its size and its pixels as RGBA bytes, row by row from the top.
// Copies share the pixels.
class SpriteAsset : public Cloneable<SpriteAsset, Component> {
public:
    SpriteAsset() = default;
    SpriteAsset(int width, int height, std::shared_ptr<const std::vector<std::uint8_t>> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    struct Image {
        int width = 0;
        int height = 0;
        std::shared_ptr<const std::vector<std::uint8_t>> pixels;
    };
    // Reads a PNG file of at most PngCodec::MaxTextureSide pixels a side (a larger one is refused undecoded);
    // std::runtime_error naming the file and the reason when it cannot.
    static Image ReadFile(const std::string& path);
    explicit SpriteAsset(const Image& image) : SpriteAsset(image.width, image.height, image.pixels) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const;
    // The RGBA bytes of one pixel, x from the left, y from the top.
    const std::uint8_t* Pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<std::uint8_t>> pixels_;
};

}  // namespace engine
