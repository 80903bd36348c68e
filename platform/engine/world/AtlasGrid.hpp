#pragma once

#include "engine/Math.hpp"

namespace engine {

// The layout of an atlas of equal square cells: a square texture of `Side(count)` cells a side, filled row by
// row from its top-left corner. Rectangles are in pixels with y up from the texture's bottom row, as sprites
// take them. The tool that packs an atlas and the reader that cuts it again both use this one layout.
class AtlasGrid {
public:
    // The grid side for `count` cells: the smallest power of two not below the square root of `count`,
    // rounded up (1 for no cell or one).
    static int Side(int count);
    // The pixel side of the texture holding `count` cells of `cellSize` pixels.
    static int TextureSide(int count, int cellSize) { return Side(count) * cellSize; }
    // The rectangle of cell `index` in a grid of side `grid` with cells of `cellSize` pixels.
    static RectInt Cell(int index, int grid, int cellSize);
};

}  // namespace engine
