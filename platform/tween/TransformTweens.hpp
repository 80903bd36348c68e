#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "tween/TweenTypes.hpp"

namespace engine {
class Transform;
}

namespace tween {

// Tweens of an engine transform. Each takes its start value when it starts and has the transform as its
// target (Tweens::Kill(&transform) ends them); a tween whose transform is destroyed is killed without
// touching it. Link an owner with SetLink to end a tween with another object.

Tween DOLocalMove(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOLocalMoveX(engine::Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(engine::Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(engine::Transform& transform, float endValue, float duration);
Tween DOMove(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOMoveX(engine::Transform& transform, float endValue, float duration);
Tween DOMoveY(engine::Transform& transform, float endValue, float duration);
Tween DOMoveZ(engine::Transform& transform, float endValue, float duration);

Tween DOScale(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOScale(engine::Transform& transform, float endValue, float duration);
Tween DOScaleX(engine::Transform& transform, float endValue, float duration);
Tween DOScaleY(engine::Transform& transform, float endValue, float duration);
Tween DOScaleZ(engine::Transform& transform, float endValue, float duration);

// Local rotation to Euler angles in degrees. Fast turns each angle the short way; FastBeyond360 goes exactly
// from the current angles to the given ones, so (0, 0, 360) from rest turns once around.
Tween DOLocalRotate(engine::Transform& transform, engine::Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);

// Punches: out by `punch` and back to the start, with `vibrato` further shrinking swings (0: none) whose far
// side is scaled by `elasticity` (0 to 1). Linear unless eased. Rotation punches are in degrees.
Tween DOPunchScale(engine::Transform& transform, engine::Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchRotation(engine::Transform& transform, engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchPosition(engine::Transform& transform, engine::Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Shakes: random offsets within `strength` on each axis, about `vibrato` per second (at least one), ending
// back at the start. `fadeOut` shrinks them towards the end; `randomness` (0 to 180) widens how much the
// offsets of the harmonic mode vary. Linear unless eased.
Tween DOShakeScale(engine::Transform& transform, float duration, engine::Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeScale(engine::Transform& transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeRotation(engine::Transform& transform, float duration, engine::Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeRotation(engine::Transform& transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Moves the local position from where it is through `waypoints` at an even speed. CatmullRom paths are
// sampled `resolution` times between two points.
Tween DOLocalPath(engine::Transform& transform, std::vector<engine::Vector3> waypoints, float duration,
                  PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D, int resolution = 10);

}  // namespace tween
