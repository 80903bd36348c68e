#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace corvane {

// Board positions to tap, written "x,y x,y ..." (x the column from the image's left edge, y the row from its
// bottom edge, as the board counts them; words separated by white space).
class TapList {
public:
    // std::invalid_argument naming the word at fault when the text is not such a list.
    static std::vector<engine::Vector2Int> Parse(const std::string& text);
    static std::string Format(const std::vector<engine::Vector2Int>& taps);
};

}  // namespace corvane
