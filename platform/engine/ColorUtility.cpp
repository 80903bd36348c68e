/*
 * Converts between colours and their text forms. Parsing trims the text, then takes one of two
 * paths: a leading '#' goes to the hexadecimal decoder, anything else is looked up in a fixed
 * table of names. Both paths build a Color32 and convert it to Color, and the caller's colour is
 * written only on success. Formatting goes the other way, from Color through Color32 to digits.
 */
#include "engine/ColorUtility.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Returns -1 for a character that is no hexadecimal digit; the parser relies on that sign to
// reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be in lower case here, because the lookup lowers just the input. "lime" is the full
// green; "green" is half as bright.
constexpr std::array<std::pair<std::string_view, Color32>, 23> kNamedColors{{
    {"red", {255, 0, 0}},           {"cyan", {0, 255, 255}},    {"blue", {0, 0, 255}},       {"darkblue", {0, 0, 160}},
    {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},  {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},
    {"fuchsia", {255, 0, 255}},     {"white", {255, 255, 255}}, {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},      {"black", {0, 0, 0}},       {"orange", {255, 165, 0}},   {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},     {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},
    {"teal", {0, 128, 128}},        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
}};

// Lowers a but not b, so b must already be lower case. The cast matters because std::tolower is
// undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() != '#') {
        for (const auto& [name, value] : kNamedColors) {
            if (EqualsIgnoreCase(text, name)) {
                color = value.ToColor();
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    std::array<int, 8> digits{};
    // Checked before the loop, so an index never passes the eight slots of digits. A lone "#"
    // fails here too.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the three- and six-digit forms come out opaque.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    if (hex.size() <= 4) {
        // One digit stands for itself doubled: 8 becomes 8 * 17 = 136, which is 0x88, and F
        // becomes 255.
        for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
        }
    }
    color = Color32(channels[0], channels[1], channels[2], channels[3]).ToColor();
    return true;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c = Color32::FromColor(color);
    std::string out(8, '0');
    const std::array<std::uint8_t, 4> channels{c.r, c.g, c.b, c.a};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // High half first: 0xA5 gives 'A' and then '5'.
        out[2 * i] = kDigits[channels[i] >> 4];
        out[2 * i + 1] = kDigits[channels[i] & 0xF];
    }
    return out;
}

}  // namespace engine
