#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
public:
    static std::string Encode(const std::uint8_t* data, std::size_t size);
    static std::string Encode(std::string_view bytes);
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // The decoded bytes, or nothing when the text is not well-formed Base64 (wrong length, a character
    // outside the alphabet, misplaced padding). Whitespace is not accepted.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace corvane
