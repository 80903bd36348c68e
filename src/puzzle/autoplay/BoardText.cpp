#include "puzzle/autoplay/BoardText.hpp"

#include <algorithm>

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

char BoardText::CellChar(const GameEntity* cell) {
    if (cell == nullptr) return '.';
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
    for (int y = maxY; y >= 0; --y) {
        for (int x = 0; x <= maxX; ++x) text += CellChar(game.GetEntityWithQorGridCell({x, y}));
        text += '\n';
    }
    return text;
}

}  // namespace corvane
