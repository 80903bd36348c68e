/*
 * Evaluates Bézier curves and their derivatives. Each public overload only forwards to one of four
 * templates, chosen by the number of control points, so vectors and plain numbers share the same
 * arithmetic. A type used with the templates needs addition, subtraction and multiplication by a
 * float.
 */
#include "services/geometry/Bezier.hpp"

#include <algorithm>

namespace corvane {
namespace {

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

template <class T>
T Quadratic(T p0, T p1, T p2, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    // The three weights sum to 1, so the point is a weighted average of the control points; at t =
    // 0.5 they are 0.25, 0.5 and 0.25.
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

template <class T>
T QuadraticTangent(T p0, T p1, T p2, float t) {
    // This is the derivative by t, not a unit vector: its length is the speed along the curve, and
    // it is zero where the control points coincide.
    return (p1 - p0) * (2.0f * (1.0f - t)) + (p2 - p1) * (2.0f * t);
}

template <class T>
T Cubic(T p0, T p1, T p2, T p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    // The weights again sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

template <class T>
T CubicTangent(T p0, T p1, T p2, T p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    // Derivative of Cubic, also not normalised: 3 * (p1 - p0) at the start and 3 * (p3 - p2) at
    // the end.
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

}  // namespace

using engine::Vector2;
using engine::Vector3;

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) { return Quadratic(p0, p1, p2, t); }
Vector2 Bezier::GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, float t) { return Quadratic(p0, p1, p2, t); }
float Bezier::GetPoint(float p0, float p1, float p2, float t) { return Quadratic(p0, p1, p2, t); }
Vector3 Bezier::GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, float t) { return QuadraticTangent(p0, p1, p2, t); }
Vector2 Bezier::GetTangent(Vector2 p0, Vector2 p1, Vector2 p2, float t) { return QuadraticTangent(p0, p1, p2, t); }
float Bezier::GetTangent(float p0, float p1, float p2, float t) { return QuadraticTangent(p0, p1, p2, t); }

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) { return Cubic(p0, p1, p2, p3, t); }
Vector2 Bezier::GetPoint(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) { return Cubic(p0, p1, p2, p3, t); }
float Bezier::GetPoint(float p0, float p1, float p2, float p3, float t) { return Cubic(p0, p1, p2, p3, t); }
Vector3 Bezier::GetTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return CubicTangent(p0, p1, p2, p3, t);
}
Vector2 Bezier::GetTangent(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return CubicTangent(p0, p1, p2, p3, t);
}
float Bezier::GetTangent(float p0, float p1, float p2, float p3, float t) { return CubicTangent(p0, p1, p2, p3, t); }

}  // namespace corvane
