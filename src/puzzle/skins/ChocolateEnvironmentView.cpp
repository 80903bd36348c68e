/*
 * Runs the chocolate line as one looping sequence: a pause, a shake of the machine, the bar's ride
 * along the belt, its fall, and a jump back to the start. Callbacks in the sequence switch
 * _rolling on and off, and Update scrolls the belt texture only while it is set. Awake has to find
 * the parts before AnimateEnvironment can use them.
 */
#include "puzzle/skins/ChocolateEnvironmentView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "services/random/RandomService.hpp"
#include "tween/Ease.hpp"
#include "tween/TransformTweens.hpp"
#include "tween/Tweens.hpp"

namespace Qor {

void ChocolateEnvironmentView::Awake() {
    ChocolateRoot = transform().Find("ChocolateRoot");
    Chocolate = transform().Find("ChocolateRoot/Chocolate");
    ChocolateMachine = transform().Find("ChocolateMachine");
    engine::Transform* line = transform().Find("AssemblyLine");
    AssemblyLine = line != nullptr ? line->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    ChocolateRenderer = Chocolate != nullptr ? Chocolate->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}

void ChocolateEnvironmentView::Update() {
    if (!_rolling) return;
    // The offset is never set back, so the belt goes on from where it stopped with the last bar.
    // At a RollSpeed of 0.6 a frame of 0.5 seconds adds 0.3.
    _rollPosition += engine::Time::deltaTime() * RollSpeed;
    if (AssemblyLine != nullptr)
        AssemblyLine->material().SetTextureOffset("_BaseMap", engine::Vector2(_rollPosition, 0.0f));
}

void ChocolateEnvironmentView::AnimateEnvironment() {
    DestroyEnvironment();
    // The three moving parts are required; the belt and the bar's renderer are optional and are
    // checked where they are used.
    if (ChocolateRoot == nullptr || Chocolate == nullptr || ChocolateMachine == nullptr) return;
    // The last callback of each round puts this pose back, so the next round starts from the same
    // place.
    const engine::Vector3 rootPosition = ChocolateRoot->localPosition();
    const engine::Vector3 chocolatePosition = Chocolate->localPosition();
    const engine::Vector3 chocolateRotation = Chocolate->localEulerAngles();
    _chocolateTween = tween::Tweens::NewSequence();
    _chocolateTween.AppendInterval(5.0f);
    _chocolateTween.AppendCallback([this] {
        // The service is looked up anew in each round. The belt starts even when no colour can be
        // chosen.
        corvane::IRandomService* random = corvane::RandomService::Game.get();
        if (ChocolateRenderer != nullptr && !ChocolateColors.empty() && random != nullptr)
            ChocolateRenderer->material().SetColor("_BaseColor", random->Element(ChocolateColors));
        _rolling = true;
    });
    _chocolateTween.Append(
        tween::DOShakeScale(*ChocolateMachine, 0.5f, 0.5f, 2, 90.0f, false, tween::ShakeRandomnessMode::Full)
            .SetEase(tween::Ease::InOutSine));
    // Runs alongside the machine's shake from position 5.0 and ends at 8.0. The drop inserted at
    // 7.2 therefore begins while the bar is still travelling and ends at 8.2.
    _chocolateTween.Join(tween::DOLocalMove(*ChocolateRoot, FallPosition, 3.0f));
    _chocolateTween.Insert(
        7.2f, tween::DOLocalMove(*Chocolate, chocolatePosition + engine::Vector3(0.0f, -5.0f, 0.0f), 1.0f));
    _chocolateTween.SetEase(tween::Ease::InSine);
    _chocolateTween.Join(tween::DOLocalRotate(*Chocolate, FallRotation, 1.0f));
    _chocolateTween.AppendCallback([this, rootPosition, chocolatePosition, chocolateRotation] {
        ChocolateRoot->SetLocalPosition(rootPosition);
        Chocolate->SetLocalPosition(chocolatePosition);
        Chocolate->SetLocalEulerAngles(chocolateRotation);
        _rolling = false;
    });
    _chocolateTween.SetLoops(-1, tween::LoopType::Restart);
}

void ChocolateEnvironmentView::DestroyEnvironment() {
    _chocolateTween.Kill();
    // Killing the sequence part-way skips its closing callback, so the belt is stopped here as
    // well.
    _rolling = false;
}

}  // namespace Qor
