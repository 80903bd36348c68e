/*
 * Helpers for 3D vectors and point sequences. Bounds, centre and length each take one pass over
 * the span, and they differ on empty input: GetCenter returns zero, whereas GetTotalLength throws.
 */
#include "services/extensions/Vector3Extensions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace corvane {

engine::Vector3 Vector3Extensions::Abs(engine::Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

engine::Bounds Vector3Extensions::GetBounds(std::span<const engine::Vector3> points) {
    constexpr float big = std::numeric_limits<float>::max();
    engine::Vector3 min(big, big, big);
    engine::Vector3 max(-big, -big, -big);
    for (const engine::Vector3& p : points) {
        min = engine::Vector3::Min(min, p);
        max = engine::Vector3::Max(max, p);
    }
    const engine::Vector3 size = max - min;
    // Bounds is built from a centre and a full size, so the minimum corner is moved by half the
    // size: corners 2 and 6 on an axis give centre 4, size 4.
    return engine::Bounds(min + size / 2, size);
}

engine::Vector3 Vector3Extensions::GetCenter(std::span<const engine::Vector3> points) {
    if (points.empty()) {
        return engine::Vector3::zero();
    }
    engine::Vector3 sum;
    for (const engine::Vector3& p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

// Signs are dropped before comparing, so (-5, 2, 3) gives 5.
float Vector3Extensions::Max(engine::Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

float Vector3Extensions::GetTotalLength(std::span<const engine::Vector3> points) {
    if (points.empty()) {
        throw std::invalid_argument("Vector3Extensions::GetTotalLength: the sequence has no first point");
    }
    float length = 0;
    // Starts at 1 because each step looks back one point: (0,0,0), (3,4,0), (3,4,2) add 5 and 2 to
    // give 7.
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += engine::Vector3::Distance(points[i - 1], points[i]);
    }
    return length;
}

}  // namespace corvane
