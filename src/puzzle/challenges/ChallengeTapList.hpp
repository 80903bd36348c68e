#pragma once

#include <string>
#include <vector>

namespace corvane {

// One move on a challenge board: pick colour `color` on the palette, then tap board position (x, y).
struct ChallengeTap {
    int x = 0;
    int y = 0;
    int color = 0;
    bool operator==(const ChallengeTap&) const = default;
};

// Challenge moves written "x,y,c x,y,c ..." (x the column from the image's left edge, y the row from its bottom
// edge, c the colour number on the board; words separated by white space).
class ChallengeTapList {
public:
    // std::invalid_argument naming the word at fault when the text is not such a list.
    static std::vector<ChallengeTap> Parse(const std::string& text);
    // Whether the text is meant as challenge moves (its first word has three numbers).
    static bool LooksLikeChallengeTaps(const std::string& text);
};

}  // namespace corvane
