#pragma once

#include <string>

namespace corvane {

// How one attempt at a level ended, as the automatic player saw it on the board.
struct LevelResult {
    // The number shown to the player: the logical level index + 1 of a normal level, the bonus index + 1 of a
    // bonus level.
    int level = 0;
    int contentLevel = 0;  // CurrentLevel: the authored level (or bonus level) on the board
    std::string type;      // the puzzle's level type when the board was built: "Normal" or "Bonus"
    // "won", "lost"; "unfinished" when the taps ran out with moves left, "stuck" when the spreading could no
    // longer fill the board.
    std::string result;
    int winner = -1;       // the best occupant of the finished round
    float share = 0.0f;    // the player's share of the board, 0 to 1
    int stars = 0;         // the stars this round earned
    float seconds = 0.0f;  // play time of this attempt in game seconds (the level timer's count)
    int taps = 0;          // taps made
    std::string board;     // the final board (BoardText)

    bool won() const { return result == "won"; }
    bool finished() const { return result == "won" || result == "lost"; }
    // "level 3, Normal: won, share 61.9%, 3 stars, 4.53 s"
    std::string Line() const;
};

}  // namespace corvane
