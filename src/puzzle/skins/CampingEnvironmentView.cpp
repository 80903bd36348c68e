/*
 * Makes each tree shake in an endless loop. Awake collects the trees, AnimateEnvironment starts
 * one tween for each of them and DestroyEnvironment kills them all.
 */
#include "puzzle/skins/CampingEnvironmentView.hpp"

#include "engine/Transform.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"

namespace Qor {

void CampingEnvironmentView::Awake() {
    Trees.clear();
    if (engine::Transform* trees = transform().Find("Trees"))
        for (int i = 0; i < trees->childCount(); ++i) Trees.push_back(trees->GetChild(i));
}

void CampingEnvironmentView::AnimateEnvironment() {
    // Old loops are ended first: they never finish by themselves, and a second call would
    // otherwise stack new shakes on them.
    DestroyEnvironment();
    corvane::IRandomService* random = corvane::RandomService::Game.get();
    for (engine::Transform* tree : Trees) {
        // Each tree draws its own length and delay, so they do not move in step. Without a random
        // service they all take 5 seconds and start at once.
        const float duration = random != nullptr ? random->Float(4.0f, 6.0f) : 5.0f;
        const float delay = random != nullptr ? random->Float(0.0f, 1.0f) : 0.0f;
        tween::Tween shake =
            tween::DOShakeRotation(*tree, duration, 1.0f, 0, 180.0f, false, tween::ShakeRandomnessMode::Full);
        shake.SetDelay(delay).SetEase(tween::Ease::InOutSine).SetLoops(-1, tween::LoopType::Restart);
        _treeTweens.push_back(shake);
    }
}

void CampingEnvironmentView::DestroyEnvironment() {
    for (tween::Tween& tree : _treeTweens) tree.Kill();
    _treeTweens.clear();
}

}  // namespace Qor
