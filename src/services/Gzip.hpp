#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

// Whole gzip streams (RFC 1952) over zlib.
class Gzip {
public:
    // The bytes compressed as one complete gzip stream.
    static std::vector<std::uint8_t> Compress(std::string_view bytes);
    // The bytes of a gzip stream, or nothing when the data is not a complete, valid stream.
    static std::optional<std::vector<std::uint8_t>> Decompress(const std::uint8_t* data, std::size_t size);
    static std::optional<std::vector<std::uint8_t>> Decompress(const std::vector<std::uint8_t>& data);
};

}  // namespace corvane
