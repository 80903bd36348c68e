#include "services/geometry/Vector3IntExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace corvane {

engine::Vector3Int Vector3IntExtensions::Abs(engine::Vector3Int v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

engine::BoundsInt Vector3IntExtensions::GetBounds(std::span<const engine::Vector3Int> points) {
    if (points.empty()) throw std::invalid_argument("GetBounds: the sequence is empty");
    engine::Vector3Int min = points.front(), max = points.front();
    for (const engine::Vector3Int& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return {min, max - min};
}

engine::Vector3 Vector3IntExtensions::GetCenter(std::span<const engine::Vector3Int> points) {
    if (points.empty()) return {0, 0, 0};
    float x = 0, y = 0, z = 0;
    for (const engine::Vector3Int& p : points) {
        x += static_cast<float>(p.x);
        y += static_cast<float>(p.y);
        z += static_cast<float>(p.z);
    }
    const float n = static_cast<float>(points.size());
    return {x / n, y / n, z / n};
}

float Vector3IntExtensions::Max(engine::Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

float Vector3IntExtensions::GetTotalLength(std::span<const engine::Vector3> points) {
    if (points.empty()) throw std::invalid_argument("GetTotalLength: the sequence is empty");
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).magnitude();
    return length;
}

}  // namespace corvane
