#pragma once

#include <string>
#include <vector>

namespace corvane {

class GameContext;
class GameEntity;

// The board on screen as text, for the command line and for comparing a played board with the level tools:
// one line per row, the top row first, one character per board position from column 0 to the rightmost cell:
// '.' a hole, '_' an empty cell, '0' the player, '1' to '9' the enemy colours ('#' beyond 9); on a challenge
// board colour c prints as c + 1.
class BoardText {
public:
    static std::string Format(GameContext& game);
    // The rows of the positions from (0, 0) to (width - 1, height - 1), the top row first.
    static std::vector<std::string> Rows(GameContext& game, int width, int height);
    // The character of one position: the cell entity there, or null for a hole.
    static char CellChar(const GameEntity* cell);
};

}  // namespace corvane
