#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"

namespace engine {
class Transform;
}

namespace corvane {

// Tweens that move a transform along a Bézier curve: a float from 0 to 1 over the duration, the position set
// to the curve's point at that value on every update (world position for the DOBezierMove forms, local for
// DOLocalBezierMove). The default easing applies unless the caller sets another. The tween ends with the
// transform; its updates allocate nothing.
class TweenBezierExtensions {
public:
    static tween::Tween DOBezierMove(engine::Transform& transform, engine::Vector3 p0, engine::Vector3 p1,
                                     engine::Vector3 p2, float duration);
    static tween::Tween DOBezierMove(engine::Transform& transform, engine::Vector3 p0, engine::Vector3 p1,
                                     engine::Vector3 p2, engine::Vector3 p3, float duration);
    static tween::Tween DOLocalBezierMove(engine::Transform& transform, engine::Vector3 p0, engine::Vector3 p1,
                                          engine::Vector3 p2, float duration);
    static tween::Tween DOLocalBezierMove(engine::Transform& transform, engine::Vector3 p0, engine::Vector3 p1,
                                          engine::Vector3 p2, engine::Vector3 p3, float duration);
};

}  // namespace corvane
