#pragma once

#include <functional>

#include "engine/Math.hpp"
#include "tween/Tween.hpp"

namespace tween {

// Creating tweens, sequences and delayed calls, and acting on all of them. Every tween plays at once unless
// paused right after creation; without SetEase it uses DefaultEase (OutQuad), a sequence runs linearly.
class Tweens {
public:
    // Tweens of a value behind a getter and a setter (UI properties, camera field of view, ...). The start
    // value is read when the tween starts (after its delay).
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                    engine::Vector2 endValue, float duration);
    static Tween To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                    engine::Vector3 endValue, float duration);
    static Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                    engine::Color endValue, float duration);
    // One coordinate of a 2D value (anchored x or y only): `axis` 0 for x, 1 for y; the other stays as it is.
    static Tween ToAxis(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter, int axis,
                        float endValue, float duration);
    // The alpha of a colour; the other channels are read anew at every step so a concurrent colour tween
    // keeps its effect.
    static Tween ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                         float endAlpha, float duration);
    // A value from `from` to `to` handed to `onUpdate` at every step (the tween holds no target).
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);

    static Sequence NewSequence();

    // Calls `callback` once after `delay` seconds, on scaled time unless `ignoreTimeScale`. Killing the
    // handle first cancels the call.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Kills every tween (completing each first, with callbacks, when `complete`); returns how many.
    static int KillAll(bool complete = false);
    // Kills the tweens that drive `target` (the transform of a transform tween).
    static int Kill(const void* target, bool complete = false);
    static int CompleteAll(bool withCallbacks = true);
    // Top-level tweens alive / playing (sequences count once).
    static int ActiveCount();
    static int PlayingCount();

    // Drives every tween by hand (tests without a frame host; the host's tween hook calls the same).
    static void Update(float deltaTime, float unscaledDeltaTime);
    static void Update(float deltaTime) { Update(deltaTime, deltaTime); }
};

}  // namespace tween
