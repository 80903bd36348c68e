/*
 * Turns stored text into numbers strictly: the whole trimmed text must be a number, and a partial
 * match gives nullopt, not the part that could be read. The conversion itself uses
 * std::from_chars, which ignores the locale. ParseFloat therefore handles a device separator by
 * rewriting it to '.' and parsing again; CurrentDecimalSeparator can supply that separator.
 */
#include "services/userdata/LegacyNumberText.hpp"

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

namespace corvane {

namespace {

// Returns a view into the caller's text, so it is valid only as long as that text. Blank text
// becomes an empty view, which both parsers reject.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A plain range check does not depend on the locale and is defined for negative char values too.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain decimal: [sign] digits [. digits] or [sign] . digits, with an optional exponent.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and "-"
    // fail.
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (exponentDigits == 0) return false;
    }
    // Trailing characters fail here: for "12abc" i stops at 2 while the size is 5.
    return i == text.size();
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    // Checked first because from_chars would also take words such as "inf" and "nan".
    if (!IsPlainDecimal(text)) return std::nullopt;
    // from_chars accepts a leading minus but no plus. The check above guarantees that the text is
    // not empty.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside float's range is an error, not infinity: "1e50" gives nullopt.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> LegacyNumberText::ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(IsDigit(text.front()) || (text.front() == '-' && text.size() > 1))) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and "2147483648" is one above the int32_t maximum, so both give
    // nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> LegacyNumberText::ParseFloat(std::string_view text, char deviceDecimalSeparator) {
    text = Trim(text);
    // The invariant reading wins on every device: "1.234" is 1.234 even where '.' groups
    // thousands.
    if (auto value = ParseInvariantFloat(text)) return value;
    // The device's format only when unambiguous: its separator is not '.', it occurs exactly once, and the
    // text holds no '.' (which would be a group separator there).
    if (deviceDecimalSeparator == '.' || deviceDecimalSeparator == '\0') return std::nullopt;
    if (text.find('.') != std::string_view::npos) return std::nullopt;
    // With ',' as separator, "1,5" becomes "1.5" and reads as 1.5, while "1,234,567" holds two and
    // is refused.
    const auto first = text.find(deviceDecimalSeparator);
    if (first == std::string_view::npos || text.find(deviceDecimalSeparator, first + 1) != std::string_view::npos)
        return std::nullopt;
    std::string rewritten(text);
    rewritten[first] = '.';
    return ParseInvariantFloat(rewritten);
}

char LegacyNumberText::CurrentDecimalSeparator() {
    const std::lconv* conventions = std::localeconv();
    // Falling back to '.' switches off the second attempt in ParseFloat.
    if (conventions == nullptr || conventions->decimal_point == nullptr || conventions->decimal_point[0] == '\0')
        return '.';
    return conventions->decimal_point[0];
}

}  // namespace corvane
