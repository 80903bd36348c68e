#pragma once

#include <span>

#include "engine/Math.hpp"

namespace corvane {

class BoundsExtensions {
public:
    // The box spanning every given box. Starts from the largest finite float as minimum and its negative as
    // maximum, so no boxes give no meaningful box.
    static engine::Bounds GetBounds(std::span<const engine::Bounds> boxes);
    // The rectangle at (min x, min y) with size (size x, size y).
    static engine::Rect ToRect(const engine::Bounds& box);
    // The rectangle on the ground plane: at (centre x - half size x, centre z - half size z), size (x, z).
    static engine::Rect ToRectXZ(const engine::Bounds& box);
};

}  // namespace corvane
