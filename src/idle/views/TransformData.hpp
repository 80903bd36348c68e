#pragma once

#include "engine/Math.hpp"

namespace corvane {

// A world pose (position and rotation) that the idle camera blends between.
struct TransformData {
    engine::Vector3 Position;
    engine::Quaternion Rotation;

    // Position blended linearly, rotation by the normalised linear blend along the shorter way round; t is
    // clamped to [0, 1].
    static TransformData Lerp(const TransformData& from, const TransformData& to, float t);
};

}  // namespace corvane
