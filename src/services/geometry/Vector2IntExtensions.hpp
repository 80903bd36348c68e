#pragma once

#include <span>

#include "engine/Math.hpp"

namespace corvane {

// Helpers for 2D integer vectors, their sequences and 2D float points.
class Vector2IntExtensions {
public:
    static engine::Vector2Int SetX(engine::Vector2Int v, int x) { return {x, v.y}; }
    static engine::Vector2Int SetY(engine::Vector2Int v, int y) { return {v.x, y}; }
    static engine::Vector2Int Abs(engine::Vector2Int v);
    static engine::Vector2Int RotateCCW(engine::Vector2Int v) { return {-v.y, v.x}; }
    static engine::Vector2Int RotateCW(engine::Vector2Int v) { return {v.y, -v.x}; }
    static engine::Vector3 ToVector3(engine::Vector2Int v, float z = 0.0f);
    // The smallest rectangle holding every point (a single point: size 0). std::invalid_argument when empty.
    static engine::RectInt GetBounds(std::span<const engine::Vector2Int> points);
    // The mean point; zero for no points.
    static engine::Vector2 GetCenter(std::span<const engine::Vector2Int> points);
    // In place: x - anchor.x, anchor.y - y.
    static void MirrorVertical(engine::Vector2& point, engine::Vector2 anchor);
    static void MirrorVertical(std::span<engine::Vector2> points, engine::Vector2 anchor);
    static void Scale(engine::Vector2& point, float factor);
    static void Scale(std::span<engine::Vector2> points, float factor);
};

}  // namespace corvane
