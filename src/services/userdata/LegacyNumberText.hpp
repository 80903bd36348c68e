#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

// Reads numbers that earlier versions stored as text. The invariant form (optional sign, decimal digits,
// '.' as the decimal point) is tried first; the device's decimal separator is accepted only where the
// text cannot mean anything else. Surrounding spaces are ignored; anything else makes the text unreadable.
class LegacyNumberText {
public:
    static std::optional<int32_t> ParseInt(std::string_view text);
    // `deviceDecimalSeparator` is the separator of the device's number format ('.' when it has none other).
    static std::optional<float> ParseFloat(std::string_view text, char deviceDecimalSeparator);
    // The decimal separator of the process's current C locale.
    static char CurrentDecimalSeparator();
};

}  // namespace corvane
