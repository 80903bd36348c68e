/*
 * Runs an endless scale pulse around the scale captured in Initialize, and eases back to that
 * scale when stopped. Start and stop share the one _tween handle, so each kills the running tween
 * before storing its own.
 */
#include "ui/widgets/UiScaleBounce.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "tween/TransformTweens.hpp"

namespace corvane {

UiScaleBounce::~UiScaleBounce() = default;

void UiScaleBounce::Initialize() { _initialScale = transform().localScale(); }

void UiScaleBounce::StartAnimation() {
    transform().SetLocalScale(_initialScale);
    _tween.Kill();
    _tween = tween::DOScale(transform(), _initialScale * ScaleMultiplier, AnimationDuration)
                 .SetEase(tween::Ease::InOutSine)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetLink(&gameObject());
}

void UiScaleBounce::StopAnimation() {
    _tween.Kill();
    // An inactive object gets its rest scale at once, so it doesn't come back in mid-swing.
    if (!gameObject().activeInHierarchy()) {
        transform().SetLocalScale(_initialScale);
    } else {
        _tween = tween::DOScale(transform(), _initialScale, AnimationDuration)
                     .SetEase(tween::Ease::InOutSine)
                     .SetLink(&gameObject());
    }
}

void UiScaleBounce::OnDestroy() { _tween.Kill(); }

}  // namespace corvane
