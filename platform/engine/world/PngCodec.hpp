#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads and writes PNG images through libpng. A reader names the largest side it accepts; the size in the
// file's header is checked against it before any pixel is decoded or any pixel memory is taken, so an image
// that claims to be huge costs nothing however small its body. Decoding checks every chunk's CRC and refuses
// a file that ends early, and the pixel rows grow only as they are decoded. Every failure is a
// std::runtime_error whose text says what is wrong (and names the file for the file functions).
class PngCodec {
public:
    // The largest side of a texture or image asset read from outside.
    static constexpr int MaxTextureSide = 4096;

    // An image as RGBA bytes, four per pixel, the top row first (as PNG files store it).
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // The bytes a header check needs: the signature and the whole IHDR chunk.
    static constexpr std::size_t HeaderBytes = 33;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size in the header; throws when the bytes do not begin with a PNG signature and a sound IHDR chunk,
    // or when a side is 0 or larger than `maxSide`.
    static Size ReadHeader(std::span<const std::uint8_t> bytes, int maxSide);

    static Image Decode(std::span<const std::uint8_t> bytes, int maxSide);
    // Reads the header first and the rest of the file only when the header passes.
    static Image ReadFile(const std::string& path, int maxSide);

    // RGBA bytes (width * height * 4, top row first) as a PNG file's bytes.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);
    static void WriteFile(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);
};

}  // namespace engine
