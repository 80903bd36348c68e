#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The comma-separated lists of explicit unlock levels, costs and rewards ("10, 20,35").
class ChallengeValueList {
public:
    // Every piece between commas as a decimal integer, blanks around it allowed; empty text is an empty list.
    // Any piece that is no integer (an empty one between commas too) makes the whole list unreadable: none,
    // with the reason in `error`.
    static std::optional<std::vector<int32_t>> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace corvane
