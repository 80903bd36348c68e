/*
 * Turns one attempt's result into a single line of text.
 */
#include "puzzle/autoplay/LevelResult.hpp"

#include <cstdio>

namespace corvane {

std::string LevelResult::Line() const {
    char numbers[96];
    // The share is a fraction, so 0.619 prints as 61.9%; 0 stars takes the plural, 1 does not.
    std::snprintf(numbers, sizeof numbers, "share %.1f%%, %d star%s, %.2f s", static_cast<double>(share) * 100.0, stars,
                  stars == 1 ? "" : "s", static_cast<double>(seconds));
    std::string line = "level ";
    line += std::to_string(level);
    line += ", ";
    line += type;
    line += ": ";
    line += result;
    line += ", ";
    line += numbers;
    return line;
}

}  // namespace corvane
