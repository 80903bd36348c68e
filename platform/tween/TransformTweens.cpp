/*
 * Builds tweens that drive an engine transform. Every public function ends in one shared step that
 * takes a core from the manager and binds it to the transform; a builder then fills in the fields
 * of its kind and returns a handle. Nothing is animated here, and apart from its life token
 * nothing is read from the transform. The handle can still be configured by chaining, so the
 * values set here are starting settings.
 */
#include "tween/TransformTweens.hpp"

#include <algorithm>

#include "engine/Transform.hpp"
#include "tween/TweenManager.hpp"

namespace tween {

using detail::Channel;
using detail::Kind;
using detail::Property;
using detail::TweenCore;

namespace {

// Common first step of all builders. It returns the core itself, not a handle, so that the caller
// can write the fields that have no setter on Tween, such as the end value or the axis mask.
TweenCore& NewTransformTween(engine::Transform& transform, Property property, float duration) {
    TweenCore& core = TweenManager::Instance().Create(Kind::Tweener);
    core.property = property;
    // A negative duration becomes 0. With 0.0f as the first argument a NaN becomes 0 too, because
    // max returns its first argument when the comparison fails.
    core.duration = std::max(0.0f, duration);
    core.transform = &transform;
    // The same object is stored twice: as the transform to drive and as the target. SetTarget
    // later replaces only the target and its life token.
    core.target = &transform;
    core.targetLife = transform.life();
    return core;
}

// Shared by moves and scales. Bit 0 of the mask stands for x, bit 1 for y and bit 2 for z; the
// default 0b111 selects all three.
Tween VectorTween(engine::Transform& transform, Property property, engine::Vector3 end, float duration,
                  std::uint8_t mask = 0b111) {
    TweenCore& core = NewTransformTween(transform, property, duration);
    core.to[0] = end.x;
    core.to[1] = end.y;
    core.to[2] = end.z;
    core.axisMask = mask;
    return TweenManager::Instance().HandleOf(core);
}

// The property says that this is a punch, while the channel says which part of the transform it
// acts on. The punch vector goes into amount, not into the end value, since a punch has no end
// value of its own.
Tween Punch(engine::Transform& transform, Channel channel, engine::Vector3 punch, float duration, int vibrato,
            float elasticity) {
    TweenCore& core = NewTransformTween(transform, Property::Punch, duration);
    core.channel = channel;
    core.amount = punch;
    // Negative counts become 0 and elasticity is held to 0 to 1, so the core holds values in range
    // whatever the caller passes.
    core.vibrato = std::max(vibrato, 0);
    core.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // Set explicitly because Evaluate treats Unset as OutQuad, which would squeeze the swings
    // towards the start. A later SetEase on the handle still replaces it.
    core.ease = Ease::Linear;
    return TweenManager::Instance().HandleOf(core);
}

// Laid out like Punch, with strength in amount. Only vibrato is limited here; strength and
// randomness are stored as given.
Tween Shake(engine::Transform& transform, Channel channel, float duration, engine::Vector3 strength, int vibrato,
            float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    TweenCore& core = NewTransformTween(transform, Property::Shake, duration);
    core.channel = channel;
    core.amount = strength;
    core.vibrato = std::max(vibrato, 0);
    core.randomness = randomness;
    core.fadeOut = fadeOut;
    core.shakeMode = mode;
    core.ease = Ease::Linear;
    return TweenManager::Instance().HandleOf(core);
}

}  // namespace

Tween DOLocalMove(engine::Transform& t, engine::Vector3 end, float d) {
    return VectorTween(t, Property::LocalPosition, end, d);
}
// The single-axis forms place the value in its own component and set the matching bit: an x of 5
// gives (5, 0, 0) with 0b001. The zeros are fillers, not goals for y and z, so component and mask
// must be changed together.
Tween DOLocalMoveX(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalPosition, {v, 0, 0}, d, 0b001);
}
Tween DOLocalMoveY(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalPosition, {0, v, 0}, d, 0b010);
}
Tween DOLocalMoveZ(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalPosition, {0, 0, v}, d, 0b100);
}
Tween DOMove(engine::Transform& t, engine::Vector3 end, float d) { return VectorTween(t, Property::Position, end, d); }
Tween DOMoveX(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::Position, {v, 0, 0}, d, 0b001);
}
Tween DOMoveY(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::Position, {0, v, 0}, d, 0b010);
}
Tween DOMoveZ(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::Position, {0, 0, v}, d, 0b100);
}

Tween DOScale(engine::Transform& t, engine::Vector3 end, float d) {
    return VectorTween(t, Property::LocalScale, end, d);
}
// Uniform scale: the value goes to all three axes and the full mask stays. This differs from the
// single-axis forms below, which fill one component.
Tween DOScale(engine::Transform& t, float v, float d) { return VectorTween(t, Property::LocalScale, {v, v, v}, d); }
Tween DOScaleX(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalScale, {v, 0, 0}, d, 0b001);
}
Tween DOScaleY(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalScale, {0, v, 0}, d, 0b010);
}
Tween DOScaleZ(engine::Transform& t, float v, float d) {
    return VectorTween(t, Property::LocalScale, {0, 0, v}, d, 0b100);
}

// Fills the end angles itself instead of calling VectorTween, which takes no rotate mode and
// returns only a handle.
Tween DOLocalRotate(engine::Transform& t, engine::Vector3 end, float d, RotateMode mode) {
    TweenCore& core = NewTransformTween(t, Property::LocalEuler, d);
    core.to[0] = end.x;
    core.to[1] = end.y;
    core.to[2] = end.z;
    core.rotateMode = mode;
    return TweenManager::Instance().HandleOf(core);
}

Tween DOPunchScale(engine::Transform& t, engine::Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalScale, punch, d, vibrato, elasticity);
}
Tween DOPunchRotation(engine::Transform& t, engine::Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalRotation, punch, d, vibrato, elasticity);
}
Tween DOPunchPosition(engine::Transform& t, engine::Vector3 punch, float d, int vibrato, float elasticity) {
    return Punch(t, Channel::LocalPosition, punch, d, vibrato, elasticity);
}

Tween DOShakeScale(engine::Transform& t, float d, engine::Vector3 strength, int vibrato, float randomness, bool fadeOut,
                   ShakeRandomnessMode mode) {
    return Shake(t, Channel::LocalScale, d, strength, vibrato, randomness, fadeOut, mode);
}
// One strength for all axes: 0.5 becomes (0.5, 0.5, 0.5) and then takes the same route as the
// vector form.
Tween DOShakeScale(engine::Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut,
                   ShakeRandomnessMode mode) {
    return Shake(t, Channel::LocalScale, d, {strength, strength, strength}, vibrato, randomness, fadeOut, mode);
}
Tween DOShakeRotation(engine::Transform& t, float d, engine::Vector3 strength, int vibrato, float randomness,
                      bool fadeOut, ShakeRandomnessMode mode) {
    return Shake(t, Channel::LocalRotation, d, strength, vibrato, randomness, fadeOut, mode);
}
Tween DOShakeRotation(engine::Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut,
                      ShakeRandomnessMode mode) {
    return Shake(t, Channel::LocalRotation, d, {strength, strength, strength}, vibrato, randomness, fadeOut, mode);
}

// The waypoints are taken by value and moved into the core, so a caller that passes a temporary or
// moves its vector avoids a copy of the points. An empty list is accepted here.
Tween DOLocalPath(engine::Transform& t, std::vector<engine::Vector3> waypoints, float d, PathType pathType,
                  PathMode /*pathMode*/, int resolution) {
    TweenCore& core = NewTransformTween(t, Property::Path, d);
    core.points = std::move(waypoints);
    core.pathType = pathType;
    // At least one sample per stretch, even if the caller passes 0 or a negative count.
    core.resolution = std::max(resolution, 1);
    return TweenManager::Instance().HandleOf(core);
}

}  // namespace tween
