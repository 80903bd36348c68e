/*
 * Turns clicks on the resolved button into Tapped and runs the animations against a timer that
 * starts anew at each show. Hiding or destroying the object kills the timer, so its callback,
 * which captures this, does not outlive the button.
 */
#include "idle/views/IdleWorldUiButton.hpp"

#include "engine/GameObject.hpp"
#include "tween/Tweens.hpp"
#include "ui/widgets/UiAnimationExtensions.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane {

void IdleWorldUiButton::Awake() {
    _listened = _button.Get(gameObject());
    if (_listened == nullptr) _listened = gameObject().GetComponent<UiImageButton>();
    if (_listened != nullptr) _click = _listened->AddClickListener([this](UiButtonBase&) { Tapped(); });
    for (const WidgetRef<UiAnimation>& animation : _animations)
        if (UiAnimation* found = animation.Get(gameObject())) _playing.push_back(found);
}

void IdleWorldUiButton::OnEnable() {
    if (PlaysOnShow()) UiAnimationExtensions::Play(_playing);
    _delayedStopAnimations.Kill();
    _delayedStopAnimations = tween::Tweens::DelayedCall(
        AnimationSeconds, [this] { UiAnimationExtensions::Stop(_playing); }, true);
}

// Hidden 3 s into the countdown and shown again, the button gets a full 5 s, not the remaining 2.
void IdleWorldUiButton::OnDisable() { _delayedStopAnimations.Kill(); }

void IdleWorldUiButton::OnDestroy() {
    _delayedStopAnimations.Kill();
    if (_listened != nullptr && _click) _listened->RemoveClickListener(_click);
    _listened = nullptr;
}

}  // namespace corvane
