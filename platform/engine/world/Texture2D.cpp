/*
 * Holds an RGBA image on the CPU, moving it to and from PNG and serving pixel reads and writes.
 * Decode, LoadFile and LoadImage log decoding failures, while ReadFile throws. Decoded data
 * reaches the pixels through Take, which flips the rows, and EncodeToPNG flips them back. A
 * pixel's index is y * width_ + x, so pixels_ must hold width_ * height_ entries. Take raises
 * version_, but the pixel setters and Resize leave that to Apply.
 */
#include "engine/world/Texture2D.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Console.hpp"
#include "engine/world/GpuCopies.hpp"

#include "engine/world/PngCodec.hpp"

namespace engine {

Texture2D::~Texture2D() { GpuCopies::Destroyed(*this); }

Texture2D::Texture2D(int width, int height, Color32 fill) {
    if (width < 0 || height < 0) throw std::invalid_argument("Texture2D: negative size");
    width_ = width;
    height_ = height;
    // Widening before the multiplication keeps large sizes from overflowing int.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes, std::string name, int maxSide) {
    auto texture = std::make_shared<Texture2D>();
    texture->name_ = std::move(name);
    if (!texture->LoadImage(bytes, maxSide)) return nullptr;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::ReadFile(const std::string& path, int maxSide) {
    auto texture = std::make_shared<Texture2D>();
    texture->Take(PngCodec::ReadFile(path, maxSide));
    std::string name = path;
    // The folder goes first, so a dot in a folder name cannot cut the name: "a.b/icon.small.png"
    // becomes "icon.small".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    texture->name_ = std::move(name);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& path, int maxSide) {
    try {
        return ReadFile(path, maxSide);
    } catch (const std::exception& error) {
        Console::LogError(std::string("Texture2D: ") + error.what());
        return nullptr;
    }
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, int maxSide) {
    try {
        // A decoding error is thrown before Take touches anything, so the old pixels, size and
        // version stay.
        Take(PngCodec::Decode(bytes, maxSide));
        return true;
    } catch (const std::exception& error) {
        Console::LogError(std::string("Texture2D: cannot decode the image: ") + error.what());
        return false;
    }
}

void Texture2D::Take(const PngCodec::Image& image) {
    const int w = image.width;
    const int h = image.height;
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Files store the top row first; we keep the bottom row first.
    for (int y = 0; y < h; ++y) {
        // For h = 3, y = 0 reads file row 2, the bottom one.
        const std::uint8_t* row =
            image.rgba.data() + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                Color32(p[0], p[1], p[2], p[3]);
        }
    }
    width_ = w;
    height_ = h;
    ++version_;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    // An empty texture yields no bytes and no log entry.
    if (width_ == 0 || height_ == 0) return out;
    std::vector<std::uint8_t> flipped(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color32& c = pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
                                       static_cast<std::size_t>(x)];
            std::uint8_t* p = &flipped[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                        static_cast<std::size_t>(x)) *
                                       4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    try {
        return PngCodec::Encode(width_, height_, flipped);
    } catch (const std::exception& error) {
        Console::LogError(std::string("Texture2D: ") + error.what());
        return {};
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Must precede the clamps: with a zero width the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (pixels_.empty()) return Color32(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (pixels_.empty()) return Color::clear();
    // Pixel centres lie at half steps, hence the 0.5: with width 4, u = 0.5 gives fx = 1.5, so
    // pixels 1 and 2 are blended equally.
    float fx = u * static_cast<float>(width_) - 0.5f;
    float fy = v * static_cast<float>(height_) - 0.5f;
    // A plain cast would turn -0.5 into 0 and make tx negative; floor gives x0 = -1, which
    // GetPixel clamps to the edge.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::FromColor(c)); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Unlike reads, writes outside do not clamp, so they cannot smear onto the edge pixels.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // Checked before copying, since std::copy does not grow the destination.
    if (pixels.size() != pixels_.size())
        throw std::invalid_argument("Texture2D::SetPixels32: pixel count differs from the size");
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Texture2D::Resize: negative size");
    width_ = width;
    height_ = height;
    // assign overwrites every element, so the old picture is cleared, not scaled or cropped.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32(0, 0, 0, 0));
}

}  // namespace engine
