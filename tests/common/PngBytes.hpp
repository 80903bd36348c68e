#pragma once

// PNG files made chunk by chunk, so tests can hand a reader exactly the damage they are about: a header
// that claims a huge size over a tiny body, an empty IDAT chunk, a wrong CRC, any colour type and depth.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

namespace test_png {

using Bytes = std::vector<std::uint8_t>;

inline void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: length, type, data and the CRC of type and data (or `crc` when a wrong one is wanted).
inline Bytes Chunk(const char* type, const Bytes& data, const std::uint32_t* crc = nullptr) {
    Bytes out;
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBigEndian(out, crc ? *crc : static_cast<std::uint32_t>(crc32(0L, body.data(), static_cast<uInt>(body.size()))));
    return out;
}

inline Bytes Signature() { return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}; }

// Colour types of the format: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
inline Bytes Ihdr(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth = 8, std::uint8_t colorType = 6,
                  std::uint8_t interlace = 0) {
    Bytes data;
    PutBigEndian(data, width);
    PutBigEndian(data, height);
    data.insert(data.end(), {bitDepth, colorType, 0, 0, interlace});
    return Chunk("IHDR", data);
}

inline Bytes Compressed(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

// Scanlines with filter type 0: each row of `rowBytes` from `pixels` gets a 0 in front.
inline Bytes Scanlines(const Bytes& pixels, std::size_t rowBytes) {
    Bytes raw;
    for (std::size_t at = 0; at < pixels.size(); at += rowBytes) {
        raw.push_back(0);
        raw.insert(raw.end(), pixels.begin() + static_cast<long>(at),
                   pixels.begin() + static_cast<long>(at + rowBytes));
    }
    return raw;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A whole file: signature, IHDR, the extra chunks, one IDAT of the scanlines, IEND.
inline Bytes File(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colorType,
                  const Bytes& pixels, std::size_t rowBytes, const Bytes& extraChunks = {},
                  std::uint8_t interlace = 0) {
    return Join({Signature(), Ihdr(width, height, bitDepth, colorType, interlace), extraChunks,
                 Chunk("IDAT", Compressed(Scanlines(pixels, rowBytes))), Chunk("IEND", {})});
}

}  // namespace test_png
