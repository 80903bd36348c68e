#pragma once

#include <span>

#include "engine/Math.hpp"

namespace corvane {

class Vector3Extensions {
public:
    static engine::Vector2 XZ(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 SetX(engine::Vector3 v, float value) {
        v.x = value;
        return v;
    }
    static engine::Vector3 SetY(engine::Vector3 v, float value) {
        v.y = value;
        return v;
    }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) {
        v.z = value;
        return v;
    }
    static engine::Vector3 Abs(engine::Vector3 v);
    // Per axis: centre = smallest + (largest - smallest) / 2, size = largest - smallest; callers pass at
    // least one point.
    static engine::Bounds GetBounds(std::span<const engine::Vector3> points);
    // The mean of the points; zero for none.
    static engine::Vector3 GetCenter(std::span<const engine::Vector3> points);
    // The largest absolute coordinate.
    static float Max(engine::Vector3 v);
    // The sum of the distances between consecutive points; 0 for one point; an error for none.
    static float GetTotalLength(std::span<const engine::Vector3> points);
};

}  // namespace corvane
