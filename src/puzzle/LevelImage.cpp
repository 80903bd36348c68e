/*
 * Turns a level image's pixels into board data, by comparing each pixel with the configured
 * colours. Both readers scan the board rows from the bottom up and then take the move budget from
 * the top row, which never yields cells. They keep no state between calls. Problem works on the
 * cell positions and move count alone, so it can judge a board however it was read.
 */
#include "puzzle/LevelImage.hpp"

#include <cmath>

#include "engine/world/Sprite.hpp"
#include "services/config/IQorConfig.hpp"

namespace corvane {

namespace {

struct PixelArea {
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
};

PixelArea AreaOf(const engine::Sprite& sprite) {
    // The sprite may be a part of a larger texture, so pixel reads must add x0 and y0, while cell
    // positions stay relative to the rectangle. The casts drop any fraction.
    const engine::Rect rect = sprite.textureRect();
    return PixelArea{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                     static_cast<int>(rect.height)};
}

}  // namespace

bool LevelImage::Matches(engine::Color pixel, engine::Color reference) {
    // The comparison is strict and per channel: red 0.50 against 0.55 matches, 0.50 against 0.65
    // does not, however close green and blue are.
    return std::fabs(pixel.r - reference.r) < Tolerance && std::fabs(pixel.g - reference.g) < Tolerance &&
           std::fabs(pixel.b - reference.b) < Tolerance;
}

int LevelImage::FirstMatch(engine::Color pixel, const std::vector<engine::Color>& references) {
    // Where two references lie close enough to match the same pixel, the earlier one wins, so the
    // order of the configured colours matters.
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (Matches(pixel, references[i])) return static_cast<int>(i);
    }
    return -1;
}

LevelImage::Board LevelImage::ReadBoard(const engine::Sprite& sprite, const IQorConfig& config) {
    const PixelArea area = AreaOf(sprite);
    const engine::Texture2D& texture = *sprite.texture();
    const std::vector<engine::Color>& enemies = config.EnemyColors();
    const engine::Color player = config.PlayerColor();
    const engine::Color empty = config.EmptyColor();

    Board board;
    board.width = area.width;
    board.height = area.height;
    // An image of height 1 has only the move row: this loop is skipped and the board stays without
    // cells.
    for (int y = 0; y < area.height - 1; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const engine::Color pixel = texture.GetPixel(area.x0 + x, area.y0 + y);
            const int enemy = FirstMatch(pixel, enemies);
            const bool isPlayer = Matches(pixel, player);
            if (enemy < 0 && !isPlayer && !Matches(pixel, empty)) continue;  // a hole
            // Enemy index 0 becomes occupant 1, index 2 becomes 3, and a cell without an enemy
            // colour gets -1. A pixel can match both an enemy and the player colour; it is then
            // occupied and a solution cell.
            board.cells.push_back(Cell{{x, y}, enemy >= 0 ? enemy + 1 : -1, isPlayer});
        }
    }
    if (area.height >= 1) {
        const int top = area.height - 1;
        for (int x = 0; x < area.width; ++x) {
            if (Matches(texture.GetPixel(area.x0 + x, area.y0 + top), player)) ++board.moves;
        }
    }
    return board;
}

LevelImage::ChallengeBoard LevelImage::ReadChallenge(const engine::Sprite& sprite, const IQorConfig& config) {
    const PixelArea area = AreaOf(sprite);
    const engine::Texture2D& texture = *sprite.texture();
    const std::vector<engine::Color>& enemies = config.EnemyColors();

    ChallengeBoard board;
    board.width = area.width;
    board.height = area.height;
    for (int y = 0; y < area.height - 1; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const int enemy = FirstMatch(texture.GetPixel(area.x0 + x, area.y0 + y), enemies);
            if (enemy < 0) continue;
            int value = -1;
            // Values number the colours by first appearance. Enemy indexes 4, 1, 4 in scan order
            // give values 0, 1, 0 and leave colorOrder as 4, 1.
            for (std::size_t i = 0; i < board.colorOrder.size(); ++i) {
                if (board.colorOrder[i] == enemy) value = static_cast<int>(i);
            }
            if (value < 0) {
                value = static_cast<int>(board.colorOrder.size());
                board.colorOrder.push_back(enemy);
            }
            board.cells.push_back(ChallengeCell{{x, y}, value});
        }
    }
    if (area.height >= 1) {
        const int top = area.height - 1;
        const engine::Color black(0, 0, 0, 1);
        for (int x = 0; x < area.width; ++x) {
            const engine::Color pixel = texture.GetPixel(area.x0 + x, area.y0 + top);
            if (Matches(pixel, black)) continue;
            ++board.moves;
            // A black corner pixel was skipped above, and a player-coloured one counts as a move
            // without selecting a colour; both leave selectedColor at -1.
            if (x == 0 && !Matches(pixel, config.PlayerColor())) board.selectedColor = FirstMatch(pixel, enemies);
        }
    }
    return board;
}

std::string LevelImage::Problem(const std::vector<engine::Vector2Int>& cells, int moves) {
    if (cells.empty()) return "has no board cell";
    bool firstColumn = false;
    bool firstRow = false;
    // Cells must touch column 0 and row 0 because the bounds measure only max minus min, while the
    // ground mesh counts its squares from 0. Only the first problem found is reported.
    for (const engine::Vector2Int& cell : cells) {
        firstColumn = firstColumn || cell.x == 0;
        firstRow = firstRow || cell.y == 0;
    }
    if (!firstColumn) return "has no board cell in its first column";
    if (!firstRow) return "has no board cell in its first row";
    if (moves <= 0) return "gives a move budget of 0";
    return {};
}

}  // namespace corvane
