#pragma once

#include <algorithm>

#include "engine/Math.hpp"

namespace engine::Mathf {

// Critically damped smoothing of `current` toward `target`: a spring with no overshoot in the continuous
// case, `velocity` carrying its state from call to call. The step is the usual cubic approximation of the
// exponential decay with omega = 2 / smoothTime; there is no speed limit and no clamp against overshoot (a
// step far longer than the smooth time may pass the target slightly and come back on the next step).
// A step of no time (or less, or not a number) moves nothing and leaves the velocity as it is.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    return target + (change + temp) * e;
}

// The same per coordinate, with one velocity state per coordinate.
inline Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

}  // namespace engine::Mathf
