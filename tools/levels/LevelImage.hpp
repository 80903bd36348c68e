#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levels {

// One 8-bit RGBA pixel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// A level image in memory, addressed the way the board reads it: (0, 0) is the bottom-left pixel and y grows
// upward. PNG files store the top row first; Load and Save flip the rows.
class LevelImage {
public:
    LevelImage() = default;
    LevelImage(int width, int height, Rgba fill = {});

    // The largest side of a level image; a file whose header claims more is refused before it is decoded.
    static constexpr int MaxSide = 64;

    // Decodes a PNG file; std::runtime_error with the path and the reason when it cannot (not a PNG, damaged,
    // larger than MaxSide a side).
    static LevelImage Load(const std::string& path);
    // Writes an RGBA PNG; std::runtime_error when the file cannot be written.
    void Save(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // std::out_of_range outside the image.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba c);

private:
    int Index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;  // bottom row first
};

}  // namespace levels
