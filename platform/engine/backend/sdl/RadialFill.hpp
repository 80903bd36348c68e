#pragma once

#include <array>

#include "engine/Math.hpp"
#include "engine/render/DrawCommand.hpp"

namespace engine::sdl {

// The part of a unit quad a radial fill shows, as a fan: points[0] is the pivot, the rest run along the
// quad's edge in increasing angle. Coordinates are normalised (0..1, y up). Origins follow the image's
// fill origins: Radial90 corners bottom-left, top-left, top-right, bottom-right; Radial180 edges bottom,
// left, top, right; Radial360 start bottom, right, top, left.
class RadialFill {
public:
    static constexpr int maxPoints = 8;
    struct Fan {
        std::array<Vector2, maxPoints> points{};
        int count = 0;  // 0: nothing to draw
    };

    static Fan Compute(DrawFill fill, float amount, int origin, bool clockwise);
};

}  // namespace engine::sdl
