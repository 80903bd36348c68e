#pragma once

#include "CheckerConfig.hpp"
#include "LevelImage.hpp"

#include <string>
#include <utility>
#include <vector>

namespace levels {

// Normal and bonus levels share one set of rules; challenge levels are read and played differently.
enum class LevelKind { Normal, Challenge };

// A board read from a level image: the bottom H - 1 rows of the image, addressed by image position, and the
// move budget of its top row.
class ReferenceBoard {
public:
    static constexpr int kHole = -2;
    static constexpr int kEmpty = -1;

    // Reads a board by the rules of its kind. Cells of a normal board hold kEmpty or an occupant (enemy colour
    // e is occupant e + 1); cells of a challenge board hold their colour number (0 for the colour seen first).
    static ReferenceBoard FromImage(const LevelImage& image, const CheckerConfig& config, LevelKind kind);

    LevelKind Kind() const { return kind_; }
    int Width() const { return width_; }
    int Rows() const { return rows_; }
    // kHole outside the board.
    int At(int x, int y) const;
    void Set(int x, int y, int value);
    bool IsCell(int x, int y) const { return At(x, y) != kHole; }
    int CellCount() const;
    int EmptyCount() const;

    // The solution cells of a normal board in scan order (rows upward, columns left to right).
    const std::vector<std::pair<int, int>>& Solution() const { return solution_; }
    int Moves() const { return moves_; }
    // Challenge: the enemy-colour index the leftmost pixel of the move row selects first, -1 when none.
    int InitialColour() const { return initialColour_; }
    // Challenge: the enemy-colour indexes in order of first appearance.
    const std::vector<int>& ColourOrder() const { return colourOrder_; }

    const std::vector<int>& Cells() const { return cells_; }
    std::vector<int>& MutableCells() { return cells_; }

    // One line per row, top row first: '.' hole, '_' empty, '0' the player, '1' to '9' enemy colours
    // (a challenge colour number c prints as c + 1), '#' beyond 9.
    std::string Format() const;

private:
    LevelKind kind_ = LevelKind::Normal;
    int width_ = 0;
    int rows_ = 0;
    std::vector<int> cells_;
    std::vector<std::pair<int, int>> solution_;
    int moves_ = 0;
    int initialColour_ = -1;
    std::vector<int> colourOrder_;
};

}  // namespace levels
