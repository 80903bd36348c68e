#pragma once

#include "engine/Math.hpp"

namespace corvane {

// Quadratic and cubic Bézier curves for 3D points, 2D points and plain numbers, each coordinate by the same
// formula. Points take t clamped to [0, 1]; so do cubic tangents, while the quadratic tangent takes t as it is
// (beyond the ends it extrapolates).
class Bezier {
public:
    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector2 GetPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
    static float GetPoint(float p0, float p1, float p2, float t);
    static engine::Vector3 GetTangent(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector2 GetTangent(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, float t);
    static float GetTangent(float p0, float p1, float p2, float t);

    static engine::Vector3 GetPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                    float t);
    static engine::Vector2 GetPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                    float t);
    static float GetPoint(float p0, float p1, float p2, float p3, float t);
    static engine::Vector3 GetTangent(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                      float t);
    static engine::Vector2 GetTangent(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                      float t);
    static float GetTangent(float p0, float p1, float p2, float p3, float t);
};

}  // namespace corvane
