/*
 * Shows the remaining challenge time on a HUD label. Link subscribes to the remaining time, each
 * change rewrites the label, and RemoveBlockerListeners ends the subscription. BuildPrefab makes
 * the label and stores it in the field the callback reads.
 */
#include "puzzle/challenges/ChallengeTimerView.hpp"

#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/challenges/ChallengeTexts.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"

namespace corvane {

void ChallengeTimerView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    entity.AddAnyChallengeRemainingTimeListener(static_cast<IAnyChallengeRemainingTimeListener*>(this));
}

void ChallengeTimerView::OnAnyChallengeRemainingTime(GameEntity&, float value) {
    // The cast drops the fraction, so 59.9 s shows "00:59" and the last second shows "00:00" while
    // the run still goes on.
    if (UiLabel* label = RemainingTimeLabel.Get(gameObject()))
        label->SetText(ChallengeTexts::MinutesSeconds(static_cast<int>(value)));
}

void ChallengeTimerView::RemoveBlockerListeners() {
    // The entity may be gone, disabled or without listeners by now, so all three are checked
    // before removing.
    if (GameEntity* entity = LinkedEntity())
        if (entity->isEnabled() && entity->hasAnyChallengeRemainingTimeListener())
            entity->RemoveAnyChallengeRemainingTimeListener(this, true);
    GameUiView::RemoveBlockerListeners();
}

void ChallengeTimerView::BuildPrefab(engine::GameObject& root) {
    auto& view = root.AddComponent<ChallengeTimerView>();
    UiLabel& label =
        MenuPrefabs::Label(MenuPrefabs::UiChild(root, "RemainingTime", {400.0f, 90.0f}, {0.0f, 700.0f}), "", 56.0f);
    // The text is a time written by code, not a key to look up.
    label.IsLocalizable = false;
    view.RemainingTimeLabel = &label;
}

}  // namespace corvane
