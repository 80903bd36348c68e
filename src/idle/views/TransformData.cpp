/*
 * Blends two poses for the camera's flights.
 */
#include "idle/views/TransformData.hpp"

#include <algorithm>

namespace corvane {

TransformData TransformData::Lerp(const TransformData& from, const TransformData& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Quaternion& a = from.Rotation;
    const engine::Quaternion& b = to.Rotation;
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // second weight: t = 0.25 gives 0.75 and -0.25.
    const float u = engine::Quaternion::Dot(a, b) < 0.0f ? -t : t;
    const float s = 1.0f - t;
    const engine::Quaternion rotation{a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u};
    return {from.Position + (to.Position - from.Position) * t, rotation.normalized()};
}

}  // namespace corvane
