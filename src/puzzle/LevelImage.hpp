#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {
class Sprite;
}

namespace corvane {

class IQorConfig;

// Reads a level image the way the board is built from it: rows 0 to H - 2 of the sprite's rectangle are the
// board (y counted up from the rectangle's bottom row), the top row is the move row. A pixel matches a
// reference colour when red, green and blue each differ by less than 0.1; alpha is ignored. The board build
// and the configuration check share these rules, so an image accepted at load builds the board it promised.
class LevelImage {
public:
    static constexpr float Tolerance = 0.1f;
    // The largest side of a level image file; a file whose header claims more is refused undecoded.
    static constexpr int MaxSide = 64;

    struct Cell {
        engine::Vector2Int position;
        int occupant = -1;        // -1: empty; else the occupant of the first matching enemy colour + 1
        bool isSolution = false;  // the pixel also matches the player colour
    };

    struct Board {
        int width = 0;
        int height = 0;           // of the whole image, the move row included
        std::vector<Cell> cells;  // in scan order: rows from the bottom, columns from the left
        int moves = 0;            // top-row pixels matching the player colour
    };

    struct ChallengeCell {
        engine::Vector2Int position;
        int value = 0;  // position of the cell's enemy colour in the order of first appearance
    };

    struct ChallengeBoard {
        int width = 0;
        int height = 0;
        std::vector<ChallengeCell> cells;
        std::vector<int> colorOrder;  // enemy-colour indexes in the order they first appear
        int moves = 0;                // top-row pixels that are not black
        int selectedColor = -1;       // the leftmost top-row pixel's enemy-colour index, or -1
    };

    static bool Matches(engine::Color pixel, engine::Color reference);
    // Index of the first entry the pixel matches, or -1.
    static int FirstMatch(engine::Color pixel, const std::vector<engine::Color>& references);

    static Board ReadBoard(const engine::Sprite& sprite, const IQorConfig& config);
    static ChallengeBoard ReadChallenge(const engine::Sprite& sprite, const IQorConfig& config);

    // What makes a board image unplayable, or an empty text: no cell, a first column or first row without a
    // cell, or a move budget of 0.
    static std::string Problem(const std::vector<engine::Vector2Int>& cells, int moves);
};

}  // namespace corvane
