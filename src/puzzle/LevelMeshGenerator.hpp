#pragma once

#include <functional>
#include <memory>

#include "engine/Math.hpp"

namespace engine {
class Mesh;
}

namespace corvane {

class GameContext;

// The ground around the board: a 200 x 200 square at depth 0 with a pit of the board's size (depth 1) centred
// on (100, 100). Squares of the board's rectangle without a cell are covered again at ground level, with
// walls down into the pit wherever such a square borders a cell. Assumes the board's cells start at 0 on
// both axes.
class LevelMeshGenerator {
public:
    using HasCell = std::function<bool(engine::Vector2Int)>;

    // Reads the cells of the shared contexts' Game context ("QorGridCell" index). width and height are the
    // size of `LevelBounds` (one less than the columns and rows).
    static std::shared_ptr<engine::Mesh> GenerateLevel(int width, int height);
    static std::shared_ptr<engine::Mesh> GenerateLevel(GameContext& context, int width, int height);
    static std::shared_ptr<engine::Mesh> GenerateLevel(int width, int height, const HasCell& hasCell);
};

}  // namespace corvane
