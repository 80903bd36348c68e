/*
 * Turns a text of taps into board positions and back. Parse splits the text at white space and has
 * ReadNumber check both halves of a word; Format's output reads back as the same list while the
 * coordinates lie within ReadNumber's range.
 */
#include "puzzle/autoplay/TapList.hpp"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace corvane {

namespace {

// Board coordinates stay far below this; anything larger is a typing mistake.
constexpr int Largest = 100000;

bool ReadNumber(std::string_view text, int& out) {
    if (text.empty()) return false;
    // from_chars takes a minus sign but no plus, and stops at the first character that is no
    // digit, so "3a" is refused by the end check and an overflow by the error code.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= -Largest && out <= Largest;
}

}  // namespace

std::vector<engine::Vector2Int> TapList::Parse(const std::string& text) {
    std::vector<engine::Vector2Int> taps;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // A second comma, as in "1,2,3", is refused here; "1," and ",2" fail in ReadNumber, which
        // takes no empty text.
        const std::size_t comma = word.find(',');
        int x = 0;
        int y = 0;
        if (comma == std::string::npos || word.find(',', comma + 1) != std::string::npos ||
            !ReadNumber(std::string_view(word).substr(0, comma), x) ||
            !ReadNumber(std::string_view(word).substr(comma + 1), y))
            throw std::invalid_argument("bad tap \"" + word + "\": a tap is written x,y with two whole numbers");
        taps.emplace_back(x, y);
    }
    return taps;
}

std::string TapList::Format(const std::vector<engine::Vector2Int>& taps) {
    std::string text;
    for (const engine::Vector2Int& tap : taps) {
        if (!text.empty()) text += ' ';
        text += std::to_string(tap.x) + "," + std::to_string(tap.y);
    }
    return text;
}

}  // namespace corvane
