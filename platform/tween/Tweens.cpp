/*
 * Builds tweens by taking a core from TweenManager and filling in its fields, then returns a
 * handle made from the core and its generation. The property tag set at creation goes with the
 * slots filled here: end values in `to`, and the accessors in the getter and setter members of the
 * value's type. A core is already playing when Create returns it, so each factory completes the
 * setup before returning. The functions for all tweens at the end forward to the manager, which
 * holds the shared state.
 */
#include "tween/Tweens.hpp"

#include <algorithm>
#include <stdexcept>

#include "tween/TweenManager.hpp"

namespace tween {

using detail::Kind;
using detail::Property;
using detail::TweenCore;

namespace {

// Clamps the duration to zero or more, so -1 gives a tween of length 0. With 0 as the first
// argument of std::max a NaN also ends as 0, because the comparison 0 < NaN is false.
TweenCore& NewTweener(Property property, float duration) {
    TweenCore& core = TweenManager::Instance().Create(Kind::Tweener);
    core.property = property;
    core.duration = std::max(0.0f, duration);
    return core;
}

// Works for any callable that tests false when empty; `what` completes the message, as in "tween:
// missing getter".
template <class F>
void Require(const F& f, const char* what) {
    if (!f) throw std::invalid_argument(std::string("tween: missing ") + what);
}

// A tweener over a value read and written through a getter/setter pair, both required; the caller sets the
// end value.
template <class T>
TweenCore& NewValueTweener(Property property, float duration, std::function<T()>& getter,
                           std::function<void(T)>& setter, std::function<T()> TweenCore::*getSlot,
                           std::function<void(T)> TweenCore::*setSlot) {
    // Both checks come before the core is taken, so a missing accessor throws without leaving a
    // half-filled tween playing in the manager.
    Require(getter, "getter");
    Require(setter, "setter");
    TweenCore& core = NewTweener(property, duration);
    // The accessors arrive by reference and are moved out only here, so they are untouched if a
    // check throws. The member pointers choose the slots, which lets one template serve every
    // value type.
    core.*getSlot = std::move(getter);
    core.*setSlot = std::move(setter);
    return core;
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    TweenCore& core =
        NewValueTweener(Property::Float, duration, getter, setter, &TweenCore::getFloat, &TweenCore::setFloat);
    core.to[0] = endValue;
    return TweenManager::Instance().HandleOf(core);
}

Tween Tweens::To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                 engine::Vector2 endValue, float duration) {
    TweenCore& core =
        NewValueTweener(Property::Vector2, duration, getter, setter, &TweenCore::getVector2, &TweenCore::setVector2);
    core.to[0] = endValue.x;
    core.to[1] = endValue.y;
    return TweenManager::Instance().HandleOf(core);
}

Tween Tweens::ToAxis(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter, int axis,
                     float endValue, float duration) {
    // Checked before To creates anything, so a bad axis leaves no tween behind.
    if (axis != 0 && axis != 1) throw std::invalid_argument("tween: axis of a 2D value must be 0 (x) or 1 (y)");
    // The end value goes into both coordinates, so the right one is there for either axis; the
    // mask set next selects which one is driven.
    Tween tween = To(std::move(getter), std::move(setter), {endValue, endValue}, duration);
    // One bit per coordinate: axis 0 gives mask 1 (x) and axis 1 gives mask 2 (y).
    tween.core_->axisMask = static_cast<std::uint8_t>(1u << axis);
    return tween;
}

Tween Tweens::To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                 engine::Vector3 endValue, float duration) {
    TweenCore& core =
        NewValueTweener(Property::Vector3, duration, getter, setter, &TweenCore::getVector3, &TweenCore::setVector3);
    core.to[0] = endValue.x;
    core.to[1] = endValue.y;
    core.to[2] = endValue.z;
    return TweenManager::Instance().HandleOf(core);
}

Tween Tweens::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                 engine::Color endValue, float duration) {
    TweenCore& core =
        NewValueTweener(Property::Color, duration, getter, setter, &TweenCore::getColor, &TweenCore::setColor);
    core.to[0] = endValue.r;
    core.to[1] = endValue.g;
    core.to[2] = endValue.b;
    core.to[3] = endValue.a;
    return TweenManager::Instance().HandleOf(core);
}

Tween Tweens::ToAlpha(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, float endAlpha,
                      float duration) {
    // Uses the same accessor slots as a full colour tween; only the property tag tells the two
    // apart.
    TweenCore& core =
        NewValueTweener(Property::Alpha, duration, getter, setter, &TweenCore::getColor, &TweenCore::setColor);
    // The single end value sits in slot 0, not in slot 3 where a full colour tween keeps its
    // alpha.
    core.to[0] = endAlpha;
    return TweenManager::Instance().HandleOf(core);
}

Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    TweenCore& core = NewTweener(Property::Virtual, duration);
    // The start value is known here and stored at once, as there is no getter to read it from.
    core.from[0] = from;
    core.to[0] = to;
    core.virtualUpdate = std::move(onUpdate);
    return TweenManager::Instance().HandleOf(core);
}

Sequence Tweens::NewSequence() {
    TweenCore& core = TweenManager::Instance().Create(Kind::Sequence);
    return TweenManager::Instance().SequenceOf(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // A zero-length tween after the delay whose completion is the call.
    TweenCore& core = NewTweener(Property::Virtual, 0);
    // A negative delay counts as none: -2 becomes 0.
    core.delay = std::max(0.0f, delay);
    core.ignoreTimeScale = ignoreTimeScale;
    core.ease = Ease::Linear;
    core.onComplete = std::move(callback);
    return TweenManager::Instance().HandleOf(core);
}

int Tweens::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Instance().Kill(target, complete); }

int Tweens::CompleteAll(bool withCallbacks) { return TweenManager::Instance().CompleteAll(withCallbacks); }

int Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }

int Tweens::PlayingCount() { return TweenManager::Instance().PlayingCount(); }

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Instance().Update(deltaTime, unscaledDeltaTime);
}

}  // namespace tween
