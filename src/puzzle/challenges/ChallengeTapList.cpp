/*
 * Reads challenge moves from text by splitting it at white space and checking word by word. Parse
 * and LooksLikeChallengeTaps share ReadTap, so they agree on what a move is.
 */
#include "puzzle/challenges/ChallengeTapList.hpp"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace corvane {

namespace {

// The whole text must be used up, so "12a" fails, as do a leading plus and a number too large for
// int. "-1" parses but is refused by the sign check.
bool ReadNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Needs exactly two commas. In "3,14,2" they stand at 1 and 4, which gives x 3, y 14 and colour 2.
bool ReadTap(const std::string& word, ChallengeTap& tap) {
    const std::size_t first = word.find(',');
    if (first == std::string::npos) return false;
    const std::size_t second = word.find(',', first + 1);
    if (second == std::string::npos || word.find(',', second + 1) != std::string::npos) return false;
    const std::string_view all(word);
    return ReadNumber(all.substr(0, first), tap.x) && ReadNumber(all.substr(first + 1, second - first - 1), tap.y) &&
           ReadNumber(all.substr(second + 1), tap.color);
}

}  // namespace

std::vector<ChallengeTap> ChallengeTapList::Parse(const std::string& text) {
    std::vector<ChallengeTap> taps;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        ChallengeTap tap;
        if (!ReadTap(word, tap))
            throw std::invalid_argument("\"" + word + "\" is not a move x,y,c of three whole numbers");
        taps.push_back(tap);
    }
    return taps;
}

bool ChallengeTapList::LooksLikeChallengeTaps(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    // Blank text is no match here, although Parse accepts it as an empty list. Later words are not
    // looked at, so a match does not promise that Parse succeeds.
    if (!(words >> word)) return false;
    ChallengeTap tap;
    return ReadTap(word, tap);
}

}  // namespace corvane
