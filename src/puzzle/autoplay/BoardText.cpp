#include "puzzle/autoplay/BoardText.hpp"

#include <algorithm>
#include <utility>

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

char BoardText::CellChar(const GameEntity* cell) {
    if (cell == nullptr) return '.';
    if (cell->hasVandrelOccupation()) {
        // A challenge colour c prints as c + 1, as the level tools print challenge boards.
        const int colour = cell->vandrelOccupation().Value;
        return colour < 0 || colour > 8 ? '#' : static_cast<char>('1' + colour);
    }
    if (!cell->hasQorOccupation()) return '_';
    const int occupant = cell->qorOccupation().Value;
    if (occupant < 0 || occupant > 9) return '#';
    return static_cast<char>('0' + occupant);
}

std::string BoardText::Format(GameContext& game) {
    // Board positions are image positions: column 0 and row 0 are printed even when they hold only holes, so
    // that the text lines up with the image.
    int maxX = -1;
    int maxY = -1;
    for (GameEntity* cell : game.GetGroup(GameMatcher::QorGridCell()).GetEntities()) {
        maxX = std::max(maxX, cell->qorGridCell().Value.x);
        maxY = std::max(maxY, cell->qorGridCell().Value.y);
    }
    std::string text;
    if (maxX < 0) return text;
    text.reserve(static_cast<std::size_t>((maxX + 2) * (maxY + 1)));
    for (const std::string& row : Rows(game, maxX + 1, maxY + 1)) {
        text += row;
        text += '\n';
    }
    return text;
}

std::vector<std::string> BoardText::Rows(GameContext& game, int width, int height) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        row.reserve(static_cast<std::size_t>(std::max(width, 0)));
        for (int x = 0; x < width; ++x) row += CellChar(game.GetEntityWithQorGridCell({x, y}));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace corvane
