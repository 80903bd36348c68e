/*
 * Loops a slight shrinking of the object, measured from the scale recorded by Initialize(). That
 * scale must be taken before the first start, or a shrunken one would become the base. Starting
 * and stopping both kill the loop and the glide back, so that the two do not write the scale at
 * the same time.
 */
#include "ui/widgets/UiPulse.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

UiPulse::~UiPulse() = default;

void UiPulse::Initialize() { _initialScale = transform().localScale(); }

void UiPulse::StartAnimation() {
    _back.Kill();
    transform().SetLocalScale(_initialScale);
    _sequence.Kill();
    _sequence = tween::Tweens::NewSequence();
    _sequence.AppendInterval(0.07f);
    // From a scale of 1: rest until 0.07 s, 0.95 at 0.37 s, held until 0.47 s, back to 1 at 1.07
    // s.
    _sequence.Append(tween::DOScale(transform(), _initialScale * 0.95f, 0.3f).SetEase(tween::Ease::InOutSine));
    _sequence.AppendInterval(0.1f);
    _sequence.Append(tween::DOScale(transform(), _initialScale, 0.6f).SetEase(tween::Ease::InOutSine));
    _sequence.SetLoops(-1, tween::LoopType::Restart);
    _sequence.SetLink(&gameObject());
}

void UiPulse::StopAnimation() {
    _sequence.Kill();
    _back.Kill();
    // An inactive object gets its scale back at once; an active one glides there over 0.6 s.
    if (!gameObject().activeInHierarchy()) {
        transform().SetLocalScale(_initialScale);
    } else {
        _back = tween::DOScale(transform(), _initialScale, 0.6f).SetEase(tween::Ease::InOutSine).SetLink(&gameObject());
    }
}

void UiPulse::OnDestroy() {
    _sequence.Kill();
    _back.Kill();
}

}  // namespace corvane
