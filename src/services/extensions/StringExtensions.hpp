#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.hpp"
#include "services/extensions/StringComparison.hpp"

namespace corvane {

class StringExtensions {
public:
    // "<color=#RRGGBB>" + text + "</color>", the channels as upper-case hexadecimal bytes (no alpha).
    static std::string Colorize(std::string_view text, engine::Color color);
    static std::string Red(std::string_view text);
    static std::string Yellow(std::string_view text);
    static std::string Green(std::string_view text);
    static std::string Magenta(std::string_view text);
    static std::string Blue(std::string_view text);
    static std::string Cyan(std::string_view text);
    static std::string White(std::string_view text);
    static std::string Gray(std::string_view text);
    static std::string Black(std::string_view text);

    // Every "_" removed, then each character lower-cased, with "_" put before an upper-case character that is
    // neither the first nor preceded by white space: "LevelStart" -> "level_start", "ABC" -> "a_b_c".
    static std::string CamelCaseToUnderscoreCase(std::string_view text);

    // False for an absent source; otherwise whether part occurs in it under the comparison.
    static bool ContainsExtended(std::optional<std::string_view> source, std::string_view part,
                                 StringComparison comparison);
};

}  // namespace corvane
