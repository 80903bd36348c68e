/*
 * Merges 3D boxes into one and flattens a box to a 2D rectangle, either on the x and y axes or on
 * x and z.
 */
#include "services/extensions/BoundsExtensions.hpp"

#include <limits>

namespace corvane {

engine::Bounds BoundsExtensions::GetBounds(std::span<const engine::Bounds> boxes) {
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inverted, so the first box with finite corners replaces both values.
    engine::Vector3 min(big, big, big);
    engine::Vector3 max(-big, -big, -big);
    for (const engine::Bounds& box : boxes) {
        min = engine::Vector3::Min(min, box.min());
        max = engine::Vector3::Max(max, box.max());
    }
    engine::Bounds result;
    result.SetMinMax(min, max);
    return result;
}

engine::Rect BoundsExtensions::ToRect(const engine::Bounds& box) {
    const engine::Vector3 min = box.min();
    const engine::Vector3 size = box.size();
    return engine::Rect(min.x, min.y, size.x, size.y);
}

// The rectangle's y axis holds z: centre (5, 0, 10) with size (4, 2, 6) gives position (3, 7) and
// size (4, 6).
engine::Rect BoundsExtensions::ToRectXZ(const engine::Bounds& box) {
    const engine::Vector3 size = box.size();
    return engine::Rect(box.center.x - size.x / 2, box.center.z - size.z / 2, size.x, size.z);
}

}  // namespace corvane
