/*
 * Loops a hop and wiggle on a bubble object. Initialize() must record the resting position before
 * StartAnimation(), which resets the bubble to it and builds both heights from it. StopAnimation()
 * kills the sequence and hides the bubble, leaving its position and tilt to be reset at the next
 * start.
 */
#include "ui/widgets/UiNotification.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

UiNotification::UiNotification(const UiNotification& other)
    : Cloneable(other),
      _bubbleName(other._notificationBubble != nullptr ? other._notificationBubble->gameObject().name()
                                                       : std::string()) {}

UiNotification::~UiNotification() = default;

void UiNotification::Awake() {
    // A bubble already set is kept. Otherwise the loop runs to its end, so of several children
    // with that name the last one counts.
    if (_notificationBubble != nullptr || _bubbleName.empty()) return;
    for (engine::Transform* t : gameObject().GetComponentsInChildren<engine::Transform>(true))
        if (&t->gameObject() != &gameObject() && t->gameObject().name() == _bubbleName)
            _notificationBubble = dynamic_cast<engine::RectTransform*>(t);
}

void UiNotification::Initialize() {
    if (_notificationBubble != nullptr) _startPos = _notificationBubble->anchoredPosition();
}

void UiNotification::StartAnimation() {
    if (_notificationBubble == nullptr) return;
    engine::RectTransform& bubble = *_notificationBubble;
    bubble.gameObject().SetActive(true);
    // The previous run may have been cut off in the air or tilted; without the reset the first hop
    // would begin from there.
    bubble.SetAnchoredPosition(_startPos);
    bubble.SetLocalRotation(engine::Quaternion::identity());
    _sequence.Kill();
    engine::RectTransform* target = &bubble;
    auto y = [target](float value, float duration) {
        return tween::Tweens::ToAxis([target] { return target->anchoredPosition(); },
                                     [target](engine::Vector2 v) { target->SetAnchoredPosition(v); }, 1, value,
                                     duration);
    };
    auto turn = [target](float degrees, float duration) {
        return tween::DOLocalRotate(*target, {0.0f, 0.0f, degrees}, duration);
    };
    _sequence = tween::Tweens::NewSequence();
    // With a resting y of 50: up to 80 by 0.3 s, tilts of 10, -10 and 10 degrees by 0.4, 0.6 and
    // 0.8 s, upright at 0.9 s and back at 50 by 1.2 s. The cycle ends in the pose it began with,
    // so the restart shows no jump.
    _sequence.Append(y(_startPos.y + 30.0f, 0.3f));
    _sequence.Append(turn(10.0f, 0.1f));
    _sequence.Append(turn(-10.0f, 0.2f));
    _sequence.Append(turn(10.0f, 0.2f));
    _sequence.Append(turn(0.0f, 0.1f));
    _sequence.Append(y(_startPos.y, 0.3f));
    _sequence.SetLoops(-1, tween::LoopType::Restart);
    _sequence.SetLink(&bubble.gameObject());
}

void UiNotification::StopAnimation() {
    _sequence.Kill();
    if (_notificationBubble != nullptr) _notificationBubble->gameObject().SetActive(false);
}

void UiNotification::OnDestroy() { _sequence.Kill(); }

}  // namespace corvane
