#pragma once

#include <span>

#include "engine/Math.hpp"

namespace corvane {

class Vector2Extensions {
public:
    static engine::Vector3 XZ(engine::Vector2 v, float y) { return {v.x, y, v.y}; }
    static engine::Vector3 ZY(engine::Vector2 v, float x) { return {x, v.y, v.x}; }
    static engine::Vector2 SetX(engine::Vector2 v, float value) {
        v.x = value;
        return v;
    }
    static engine::Vector2 SetY(engine::Vector2 v, float value) {
        v.y = value;
        return v;
    }
    static engine::Vector2 Abs(engine::Vector2 v);
    // The rectangle at (smallest x, smallest y) with size (largest - smallest) per axis; callers pass at
    // least one point.
    static engine::Rect GetBounds(std::span<const engine::Vector2> points);
    // The mean of the points; (0, 0) for none.
    static engine::Vector2 GetCenter(std::span<const engine::Vector2> points);
    static engine::Vector2 RotateCCW(engine::Vector2 v) { return {-v.y, v.x}; }
    static engine::Vector2 RotateCW(engine::Vector2 v) { return {v.y, -v.x}; }
    // Counter-clockwise by the angle in degrees (converted in single precision).
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    // A rotation by v.y degrees about (1, 0, 0) times a rotation by v.x degrees about (0, -1, 0).
    static engine::Quaternion ToRotation(engine::Vector2 v);
};

}  // namespace corvane
