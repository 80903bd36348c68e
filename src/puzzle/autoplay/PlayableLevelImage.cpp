/*
 * Loads a picture as a level sprite and checks whether it, and a list of taps, can be played. A
 * failed load throws, while the two checks return a sentence about the first problem they meet, or
 * empty text. The tap check reads the board without repeating the image checks, so it relies on an
 * image that already passed them.
 */
#include "puzzle/autoplay/PlayableLevelImage.hpp"

#include <cstdio>
#include <stdexcept>

#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/LevelImage.hpp"
#include "services/config/IQorConfig.hpp"

namespace corvane {

namespace {

std::string At(int x, int y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}

// Alpha comes last: red 255, green 0, blue 16, alpha 255 gives "#ff0010ff".
std::string Hex(engine::Color32 c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// Opaque black is accepted whatever the configuration holds; other pixels must match an enemy,
// player or empty colour.
bool Known(engine::Color32 pixel, const IQorConfig& config) {
    const engine::Color colour = pixel.ToColor();
    if (LevelImage::Matches(colour, engine::Color(0, 0, 0, 1))) return true;
    return LevelImage::FirstMatch(colour, config.EnemyColors()) >= 0 ||
           LevelImage::Matches(colour, config.PlayerColor()) || LevelImage::Matches(colour, config.EmptyColor());
}

// Cells are stored row by row: with width 5, (2, 3) is index 17. At answers -2 outside the grid
// too, so callers need one test for holes and out-of-range positions; Index checks nothing.
struct Grid {
    int width = 0;
    int rows = 0;
    std::vector<int> cells;  // -2 hole, -1 empty, else the occupant
    int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= rows ? -2 : cells[Index(x, y)]; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

// The move row is no board row, so a height of 6 gives 5 rows. Positions the board doesn't list
// stay holes.
Grid GridOf(const LevelImage::Board& board) {
    Grid grid;
    grid.width = board.width;
    grid.rows = board.height - 1;
    grid.cells.assign(static_cast<std::size_t>(grid.width * grid.rows), -2);
    for (const LevelImage::Cell& cell : board.cells)
        grid.cells[grid.Index(cell.position.x, cell.position.y)] = cell.occupant;
    return grid;
}

}  // namespace

// A read error is rethrown as a runtime_error that names the path.
std::shared_ptr<engine::Sprite> PlayableLevelImage::Load(const std::string& path) {
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture = engine::Texture2D::ReadFile(path, MaxSide);
    } catch (const std::exception& error) {
        throw std::runtime_error("the level image \"" + path + "\" cannot be read: " + error.what());
    }
    texture->SetName(path);
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture);
    sprite->SetName(path);
    return sprite;
}

std::string PlayableLevelImage::Problem(const engine::Sprite& image, const IQorConfig& config,
                                        const std::vector<engine::Vector2Int>* /*taps*/) {
    const engine::Texture2D& texture = *image.texture();
    // The sprite may cover just part of its texture: with a rect at (10, 20), pixel (2, 3) is read
    // at (12, 23) but reported as (2, 3).
    const engine::Rect rect = image.textureRect();
    const int x0 = static_cast<int>(rect.x);
    const int y0 = static_cast<int>(rect.y);
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width < 1 || height < 2)
        return "the image is " + size + ": a level needs at least one board row under its move row";
    if (width > MaxSide || height > MaxSide)
        return "the image is " + size + ": a level is at most " + std::to_string(MaxSide) + " pixels on a side";
    // The move row is scanned as well, and the lowest, then leftmost, unknown pixel is the one
    // reported.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color32 pixel = texture.GetPixel32(x0 + x, y0 + y);
            if (!Known(pixel, config))
                return std::string("pixel ") + At(x, y) + " (counted from the bottom-left corner) has the colour " +
                       Hex(pixel) + ", which the configuration does not know";
        }
    }

    const LevelImage::Board board = LevelImage::ReadBoard(image, config);
    std::vector<engine::Vector2Int> positions;
    int empty = 0;
    for (const LevelImage::Cell& cell : board.cells) {
        positions.push_back(cell.position);
        if (cell.occupant < 0) ++empty;
    }
    if (std::string problem = LevelImage::Problem(positions, board.moves); !problem.empty())
        return "the image " + problem;
    // A block must leave at least one cell empty after the last move: 5 empty cells for 5 moves
    // are refused, 6 pass.
    if (empty <= board.moves)
        return "the board has " + std::to_string(empty) + " empty cells for " + std::to_string(board.moves) +
               " moves: the last block would fill the board";

    return {};
}

// Only the position counts here: repeated taps and taps on occupied cells pass, as does an empty
// list.
std::string PlayableLevelImage::TapProblem(const engine::Sprite& image, const IQorConfig& config,
                                           const std::vector<engine::Vector2Int>& taps) {
    const LevelImage::Board board = LevelImage::ReadBoard(image, config);
    const Grid grid = GridOf(board);
    for (const engine::Vector2Int& tap : taps) {
        if (grid.At(tap.x, tap.y) == -2)
            return std::string("the tap ") + std::to_string(tap.x) + "," + std::to_string(tap.y) +
                   " is off the board: there is no cell at that position (x counts columns from the left, y rows "
                   "from the bottom)";
    }
    return {};
}

}  // namespace corvane
