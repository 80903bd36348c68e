#pragma once

#include "engine/Math.hpp"

namespace engine {
struct DrawCommand;
class DrawList;
}  // namespace engine

namespace engine::sdl {

// Where both window backends put a rendered string: the same size and place on either.
struct TextPlacement {
    // Screen pixels per unit of the command's font size: world text gives its size in local units, scaled
    // to pixels at its depth; screen-space UI is 1 unit a pixel.
    static float UnitPixels(const DrawCommand& c, const DrawList& list);

    struct Box {
        float x = 0, y = 0, width = 0, height = 0;  // target pixels, top-left origin, y down
    };
    // The rendered string of `width` x `height` target pixels in the command's box (top-left corner
    // `topLeft` and size `boxWidth` x `boxHeight` in target pixels, y down), aligned by the command's anchor:
    // text wider than its box is shrunk to fit; unscaled text sits on whole pixels to stay sharp.
    static Box Place(const DrawCommand& c, Vector2 topLeft, float boxWidth, float boxHeight, int width, int height);
};

}  // namespace engine::sdl
