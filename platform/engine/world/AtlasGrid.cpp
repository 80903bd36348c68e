/*
 * Sizes a power-of-two grid and places cells in it by index.
 */
#include "engine/world/AtlasGrid.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int AtlasGrid::Side(int count) {
    // Five cells give root 3, so side 4.
    const int root = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(count, 1)))));
    int side = 1;
    while (side < root) side *= 2;
    return side;
}

RectInt AtlasGrid::Cell(int index, int grid, int cellSize) {
    // Index 5, grid 4 and cellSize 64 give x 64, y 128.
    return RectInt{Vector2Int((index % grid) * cellSize, (grid - 1 - index / grid) * cellSize),
                   Vector2Int(cellSize, cellSize)};
}

}  // namespace engine
