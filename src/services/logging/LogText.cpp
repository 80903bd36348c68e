/*
 * Cleans and shortens text byte by byte. The three functions keep no state and work alone, so a
 * caller combines them as needed. Escape and FirstCodePoints do not check the encoding; ValidUtf8
 * does, and the cut in FirstCodePoints relies on well-formed input.
 */
#include "services/logging/LogText.hpp"

#include <cstdio>

namespace corvane {

std::string LogText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass the test for values
        // below 0x20; as unsigned it is copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        // Doubling the backslash keeps a typed backslash and n distinct from an escaped line
        // break.
        case '\\': out += "\\\\"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out.push_back(ch);
            }
        }
    }
    return out;
}

std::string LogText::ValidUtf8(std::string_view text) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        // The smallest value that needs this sequence length; C0 AF decodes to 0x2F, below 0x80,
        // and is rejected as overlong.
        char32_t least = 0;
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, least = 0x10000;
        }
        // The length stays 0 for a stray continuation byte or a lead from 0xF8 up; the size test
        // keeps the loop inside the text.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            point = (point << 6) | (next & 0x3F);
        }
        valid = valid && point >= least && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append(Replacement);
            // Only one byte is skipped, so what follows is examined afresh: E2 82 41 gives two
            // replacements and then "A".
            ++i;
        }
    }
    return out;
}

std::string LogText::FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A code point starts at every byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cutting just before the next lead byte never splits a character: "éa" with count 1
            // returns the two bytes of "é".
            if (points == count) return std::string(text.substr(0, i));
            ++points;
        }
    }
    return std::string(text);
}

}  // namespace corvane
