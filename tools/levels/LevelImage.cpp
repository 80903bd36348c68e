/*
 * Keeps level pixels bottom row first and converts them to and from PNG files, which store the top
 * row first. Load and Save apply the same row flip, so a saved picture loads with the same
 * orientation. Access from outside goes through Index, which checks the coordinates, while the two
 * file methods address the pixel array directly in loops bounded by the image size.
 */
#include "LevelImage.hpp"

#include <stdexcept>

#include "engine/world/PngCodec.hpp"

namespace levels {

LevelImage::LevelImage(int width, int height, Rgba fill) : width_(width), height_(height) {
    // Checked before the casts below, which would turn a negative size into a huge one.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("LevelImage: negative size");
    }
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

int LevelImage::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("LevelImage: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                                std::to_string(width_) + "x" + std::to_string(height_));
    }
    return y * width_ + x;
}

Rgba LevelImage::At(int x, int y) const { return pixels_[static_cast<std::size_t>(Index(x, y))]; }

void LevelImage::Set(int x, int y, Rgba c) { pixels_[static_cast<std::size_t>(Index(x, y))] = c; }

LevelImage LevelImage::Load(const std::string& path) {
    engine::PngCodec::Image png;
    try {
        png = engine::PngCodec::ReadFile(path, MaxSide);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("cannot read level image: ") + error.what());
    }
    const int w = png.width;
    const int h = png.height;
    LevelImage image(w, h);
    for (int row = 0; row < h; ++row) {
        // PNG row 0 is the top of the picture, board row 0 the bottom.
        const int y = h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p =
                png.rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + x) * 4;
            image.pixels_[static_cast<std::size_t>(y * w + x)] = Rgba{p[0], p[1], p[2], p[3]};
        }
    }
    return image;
}

void LevelImage::Save(const std::string& path) const {
    // Four bytes per pixel, written in the order r, g, b, a that Load reads back.
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    for (int row = 0; row < height_; ++row) {
        const int y = height_ - 1 - row;
        for (int x = 0; x < width_; ++x) {
            const Rgba& c = pixels_[static_cast<std::size_t>(y * width_ + x)];
            std::uint8_t* p = bytes.data() + (static_cast<std::size_t>(row) * width_ + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    try {
        engine::PngCodec::WriteFile(path, width_, height_, bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write level image " + path + ": " + error.what());
    }
}

}  // namespace levels
