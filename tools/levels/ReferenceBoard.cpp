/*
 * Converts a level image into a grid of small integers and offers bounded access to it. FromImage
 * does all the reading: the lower rows become cells, the top row becomes the move budget. Holes
 * and empties share the same negative codes in both kinds of level, but the meaning of values from
 * 0 up depends on the kind, which is why the board remembers it for Format.
 */
#include "ReferenceBoard.hpp"

#include <algorithm>
#include <stdexcept>

namespace levels {

namespace {

// The first matching entry wins, so the order of EnemyColors decides when a pixel matches several.
int FirstEnemyMatch(Rgba pixel, const CheckerConfig& config) {
    for (std::size_t e = 0; e < config.EnemyColors.size(); ++e) {
        if (Matches(pixel, config.EnemyColors[e])) {
            return static_cast<int>(e);
        }
    }
    return -1;
}

const Colour kBlack{0, 0, 0, 1};

}  // namespace

ReferenceBoard ReferenceBoard::FromImage(const LevelImage& image, const CheckerConfig& config, LevelKind kind) {
    ReferenceBoard board;
    board.kind_ = kind;
    board.width_ = image.Width();
    // An image of height 1 has a move row and no cells; the clamp keeps height 0 from giving -1
    // rows.
    board.rows_ = std::max(0, image.Height() - 1);
    board.cells_.assign(static_cast<std::size_t>(board.width_) * static_cast<std::size_t>(board.rows_), kHole);

    for (int y = 0; y < board.rows_; ++y) {
        for (int x = 0; x < board.width_; ++x) {
            const Rgba p = image.At(x, y);
            const int enemy = FirstEnemyMatch(p, config);
            int value = kHole;
            if (kind == LevelKind::Normal) {
                if (enemy >= 0) {
                    // Shifted by one because occupant 0 is the player.
                    value = enemy + 1;
                } else if (Matches(p, config.EmptyColor) || Matches(p, config.PlayerColor)) {
                    // A solution pixel is stored as an empty cell, so the board starts unsolved
                    // and the solution is kept as positions alone.
                    value = kEmpty;
                }
                if (value != kHole && Matches(p, config.PlayerColor)) {
                    board.solution_.emplace_back(x, y);
                }
            } else if (enemy >= 0) {
                // Numbers colours by first appearance: enemy indexes 2, 0, 2 in scan order become
                // cells 0, 1, 0, with colourOrder_ holding 2, 0.
                auto it = std::find(board.colourOrder_.begin(), board.colourOrder_.end(), enemy);
                if (it == board.colourOrder_.end()) {
                    board.colourOrder_.push_back(enemy);
                    it = board.colourOrder_.end() - 1;
                }
                value = static_cast<int>(it - board.colourOrder_.begin());
            }
            board.cells_[static_cast<std::size_t>(y * board.width_ + x)] = value;
        }
    }

    if (image.Height() >= 1) {
        const int top = image.Height() - 1;
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, top);
            if (kind == LevelKind::Normal) {
                board.moves_ += Matches(p, config.PlayerColor) ? 1 : 0;
            } else if (!Matches(p, kBlack)) {
                board.moves_ += 1;
                // A player-coloured leftmost pixel still counts as a move but selects no colour,
                // so initialColour_ stays -1.
                if (x == 0 && !Matches(p, config.PlayerColor)) {
                    board.initialColour_ = FirstEnemyMatch(p, config);
                }
            }
        }
    }
    return board;
}

int ReferenceBoard::At(int x, int y) const {
    // Reads outside the board give a hole while Set throws, which lets a flood fill probe past the
    // edges without its own bounds test.
    if (x < 0 || y < 0 || x >= width_ || y >= rows_) {
        return kHole;
    }
    return cells_[static_cast<std::size_t>(y * width_ + x)];
}

void ReferenceBoard::Set(int x, int y, int value) {
    if (x < 0 || y < 0 || x >= width_ || y >= rows_) {
        throw std::out_of_range("ReferenceBoard: position outside the board");
    }
    cells_[static_cast<std::size_t>(y * width_ + x)] = value;
}

int ReferenceBoard::CellCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int v) { return v != kHole; }));
}

int ReferenceBoard::EmptyCount() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), kEmpty)); }

std::string ReferenceBoard::Format() const {
    std::string out;
    for (int y = rows_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const int v = At(x, y);
            if (v == kHole) {
                out += '.';
            } else if (v == kEmpty) {
                out += '_';
            } else {
                const int shown = kind_ == LevelKind::Challenge ? v + 1 : v;
                out += shown <= 9 ? static_cast<char>('0' + shown) : '#';
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace levels
