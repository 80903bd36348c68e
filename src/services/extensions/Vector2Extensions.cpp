/*
 * Per-axis helpers for 2D vectors and point sets: bounds and centre each come from a single pass
 * over the span, while the rotation functions take their angles in degrees.
 */
#include "services/extensions/Vector2Extensions.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace corvane {

engine::Vector2 Vector2Extensions::Abs(engine::Vector2 v) { return {std::abs(v.x), std::abs(v.y)}; }

engine::Rect Vector2Extensions::GetBounds(std::span<const engine::Vector2> points) {
    constexpr float big = std::numeric_limits<float>::max();
    // Starting from the opposite extremes lets the first finite point replace both corners, so it
    // needs no special case.
    engine::Vector2 min(big, big);
    engine::Vector2 max(-big, -big);
    for (const engine::Vector2& p : points) {
        min = engine::Vector2::Min(min, p);
        max = engine::Vector2::Max(max, p);
    }
    return engine::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

engine::Vector2 Vector2Extensions::GetCenter(std::span<const engine::Vector2> points) {
    if (points.empty()) {
        return engine::Vector2::zero();
    }
    engine::Vector2 sum;
    for (const engine::Vector2& p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

engine::Vector2 Vector2Extensions::Rotate(engine::Vector2 v, float degrees) {
    const float a = degrees * static_cast<float>(std::numbers::pi / 180.0);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Standard rotation matrix: (1, 0) turned by 90 degrees gives (0, 1), apart from rounding in
    // the cosine.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Quaternion Vector2Extensions::ToRotation(engine::Vector2 v) {
    // Quaternion products do not commute, so swapping the factors would change the result when
    // both angles are non-zero.
    return engine::Quaternion::AngleAxis(v.y, engine::Vector3(1, 0, 0)) *
           engine::Quaternion::AngleAxis(v.x, engine::Vector3(0, -1, 0));
}

}  // namespace corvane
