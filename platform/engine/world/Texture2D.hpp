#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/world/PngCodec.hpp"

namespace engine {

// An RGBA8 image in memory. Rows are stored bottom first: pixel (0, 0) is the bottom-left corner, as the
// pixel reads of the game expect.
class Texture2D {
public:
    Texture2D() = default;
    // A width x height texture filled with `fill` (std::invalid_argument for negative sizes).
    Texture2D(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // A GPU copy of the texture is freed with it.
    ~Texture2D();
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;
    Texture2D(Texture2D&&) noexcept = default;
    Texture2D& operator=(Texture2D&&) noexcept = default;

    // The largest side a texture read from outside may have; an image whose header claims more is refused
    // before it is decoded.
    static constexpr int MaxSide = PngCodec::MaxTextureSide;

    // Decodes a PNG held in memory. Returns null and logs on failure.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes, std::string name = {},
                                             int maxSide = MaxSide);
    // Reads a PNG file, named after the file without its folder and extension; std::runtime_error naming the
    // file and the reason when it cannot be read (not a PNG, damaged, larger than `maxSide` a side).
    static std::shared_ptr<Texture2D> ReadFile(const std::string& path, int maxSide = MaxSide);
    // As ReadFile, but logs the error and returns null.
    static std::shared_ptr<Texture2D> LoadFile(const std::string& path, int maxSide = MaxSide);
    // Replaces the contents with a decoded PNG; false (contents kept) when the bytes do not decode.
    bool LoadImage(std::span<const std::uint8_t> bytes, int maxSide = MaxSide);
    // PNG bytes of the texture (empty on failure).
    std::vector<std::uint8_t> EncodeToPNG() const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Coordinates outside the texture are clamped to the edge.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    Color32 GetPixel32(int x, int y) const;
    // Bilinear sample at normalised coordinates (u, v) with v = 0 at the bottom.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color c);  // ignored outside the texture
    void SetPixel32(int x, int y, Color32 c);
    std::span<const Color32> GetPixels32() const { return pixels_; }
    void SetPixels32(std::span<const Color32> pixels);  // std::invalid_argument when the count differs
    void Resize(int width, int height);
    // Kept for callers that upload after writing pixels; the CPU copy is the only copy here.
    void Apply() { ++version_; }
    std::uint32_t version() const { return version_; }

private:
    void Take(const PngCodec::Image& image);

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
    std::string name_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
