/*
 * Builds colour-tagged text, converts names to underscore form and searches for substrings,
 * working on single bytes with ASCII-only helpers. The named colours are fixed inputs to Colorize,
 * which writes the tag through AppendHex. The case-insensitive search and the underscore
 * conversion share ToLower, so both treat letters alike. Nothing is kept between calls.
 */
#include "services/extensions/StringExtensions.hpp"

#include <algorithm>

namespace corvane {

namespace {

// Tests the ASCII range directly, so the bytes of multi-byte UTF-8 characters are never taken for
// capitals and pass through ToLower unchanged.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Writes exactly two digits, high half first, so small values keep their leading zero: 4 gives
// "04" and 235 gives "EB".
void AppendHex(std::string& out, std::uint8_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out.push_back(digits[value >> 4]);
    out.push_back(digits[value & 0x0F]);
}

}  // namespace

std::string StringExtensions::Colorize(std::string_view text, engine::Color color) {
    const engine::Color32 bytes = engine::Color32::FromColor(color);
    std::string out = "<color=#";
    AppendHex(out, bytes.r);
    AppendHex(out, bytes.g);
    AppendHex(out, bytes.b);
    out.append(">").append(text).append("</color>");
    return out;
}

std::string StringExtensions::Red(std::string_view text) { return Colorize(text, {1, 0, 0, 1}); }
std::string StringExtensions::Yellow(std::string_view text) {
    // Green 235 and blue 4 are written as fractions of 255 because Colorize takes float channels.
    return Colorize(text, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1});
}
std::string StringExtensions::Green(std::string_view text) { return Colorize(text, {0, 1, 0, 1}); }
std::string StringExtensions::Magenta(std::string_view text) { return Colorize(text, {1, 0, 1, 1}); }
std::string StringExtensions::Blue(std::string_view text) { return Colorize(text, {0, 0, 1, 1}); }
std::string StringExtensions::Cyan(std::string_view text) { return Colorize(text, {0, 1, 1, 1}); }
std::string StringExtensions::White(std::string_view text) { return Colorize(text, {1, 1, 1, 1}); }
std::string StringExtensions::Gray(std::string_view text) { return Colorize(text, {0.5f, 0.5f, 0.5f, 1}); }
std::string StringExtensions::Black(std::string_view text) { return Colorize(text, {0, 0, 0, 1}); }

std::string StringExtensions::CamelCaseToUnderscoreCase(std::string_view text) {
    // Existing underscores go first so that "Level_Start" does not end up with two in a row. An
    // all-lower-case "level_start" therefore loses its separator and becomes "levelstart".
    std::string plain;
    plain.reserve(text.size());
    for (char c : text) {
        if (c != '_') {
            plain.push_back(c);
        }
    }
    std::string out;
    // Each character adds at most one underscore, so twice the length is always enough.
    out.reserve(plain.size() * 2);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        // The test looks at the original case in plain, not at the lowered output. "Level Start"
        // becomes "level start", since the space already separates the words.
        if (IsUpper(c) && i > 0 && !IsWhiteSpace(plain[i - 1])) {
            out.push_back('_');
        }
        out.push_back(ToLower(c));
    }
    return out;
}

bool StringExtensions::ContainsExtended(std::optional<std::string_view> source, std::string_view part,
                                        StringComparison comparison) {
    if (!source.has_value()) {
        return false;
    }
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase) {
        return source->find(part) != std::string_view::npos;
    }
    const auto found = std::search(source->begin(), source->end(), part.begin(), part.end(),
                                   [](char a, char b) { return ToLower(a) == ToLower(b); });
    // An empty part counts as found, as it does with find above. The extra test matters when the
    // source is empty too, because search then returns begin, which equals end.
    return found != source->end() || part.empty();
}

}  // namespace corvane
