/*
 * Animates a closed chest with an endless wiggle and replaces that with a one-shot opening
 * sequence. Both sequences drive the same transform, so Open kills the wiggle first.
 */
#include "meta/chests/ChestView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Transform.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

void ChestView::Setup() {
    // The random split of the pause moves each chest's wiggle to its own moment in the loop.
    const float r = engine::Random::Range(0.0f, 0.5f);
    engine::Transform& chest = transform();
    // Open leaves the lid tipped and the chest at scale zero, so both are restored before the
    // chest is shown again.
    if (engine::Transform* lid = ChestLid.Get(gameObject())) lid->SetLocalRotation(engine::Quaternion::identity());
    chest.SetLocalScale(engine::Vector3::one());
    _wiggleTween.Kill();
    _wiggleTween = tween::Tweens::NewSequence();
    // The two pauses add up to 0.5 and the turns to 0.8, so a loop lasts 1.3 seconds whatever `r`
    // is.
    _wiggleTween.AppendInterval(0.5f - r)
        .Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, 0.0f}, 0.1f))
        .Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, 5.0f}, 0.2f))
        .Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, -5.0f}, 0.2f))
        .Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, 5.0f}, 0.2f))
        .Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, 0.0f}, 0.1f))
        .AppendInterval(r);
    _wiggleTween.SetLoops(-1, tween::LoopType::Restart).SetLink(&gameObject());
}

void ChestView::Open() {
    _wiggleTween.Kill();
    _openTween.Kill();
    engine::Transform& chest = transform();
    _openTween = tween::Tweens::NewSequence();
    _openTween.Append(tween::DOLocalRotate(chest, {0.0f, 0.0f, 0.0f}, 0.2f))
        .Append(tween::DOPunchScale(chest, engine::Vector3::one() * 0.1f, 0.3f, 10, 1.0f));
    // Joined to the punch, the lid turns from 0.2 to 0.5 seconds; the shrink follows.
    if (engine::Transform* lid = ChestLid.Get(gameObject()))
        _openTween.Join(tween::DOLocalRotate(*lid, {40.0f, 0.0f, 0.0f}, 0.3f));
    _openTween.Append(tween::DOScale(chest, 0.0f, 0.3f));
    _openTween.SetLink(&gameObject());
}

void ChestView::OnDestroy() {
    _wiggleTween.Kill();
    _openTween.Kill();
}

}  // namespace corvane
