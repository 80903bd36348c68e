#pragma once

#include <cmath>

#include "engine/Math.hpp"
#include "engine/world/Ray.hpp"

namespace engine {

// An infinite plane: a unit normal and the signed distance of the origin (dot(normal, p) + distance = 0 on it).
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

    // Where the ray meets the plane. `enter` is the signed distance along the ray (0 when parallel); the
    // result is true only when the plane lies in front of the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::abs(denom) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = num / denom;
        return enter > 0.0f;
    }
};

}  // namespace engine
