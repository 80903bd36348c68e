#include "services/geometry/Vector2IntExtensions.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace corvane {

engine::Vector2Int Vector2IntExtensions::Abs(engine::Vector2Int v) { return {std::abs(v.x), std::abs(v.y)}; }

engine::Vector3 Vector2IntExtensions::ToVector3(engine::Vector2Int v, float z) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), z};
}

engine::RectInt Vector2IntExtensions::GetBounds(std::span<const engine::Vector2Int> points) {
    if (points.empty()) throw std::invalid_argument("GetBounds: the sequence is empty");
    engine::Vector2Int min = points.front(), max = points.front();
    for (const engine::Vector2Int& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min, {max.x - min.x, max.y - min.y}};
}

engine::Vector2 Vector2IntExtensions::GetCenter(std::span<const engine::Vector2Int> points) {
    if (points.empty()) return {0, 0};
    float x = 0, y = 0;
    for (const engine::Vector2Int& p : points) {
        x += static_cast<float>(p.x);
        y += static_cast<float>(p.y);
    }
    const float n = static_cast<float>(points.size());
    return {x / n, y / n};
}

void Vector2IntExtensions::MirrorVertical(engine::Vector2& point, engine::Vector2 anchor) {
    point = {point.x - anchor.x, anchor.y - point.y};
}

void Vector2IntExtensions::MirrorVertical(std::span<engine::Vector2> points, engine::Vector2 anchor) {
    for (engine::Vector2& p : points) MirrorVertical(p, anchor);
}

void Vector2IntExtensions::Scale(engine::Vector2& point, float factor) { point = point * factor; }

void Vector2IntExtensions::Scale(std::span<engine::Vector2> points, float factor) {
    for (engine::Vector2& p : points) Scale(p, factor);
}

}  // namespace corvane
