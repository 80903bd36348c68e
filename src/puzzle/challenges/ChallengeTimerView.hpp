#pragma once

#include "events/game/IAnyChallengeRemainingTimeListener.hpp"
#include "ui/gameui/GameUiView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// The timer HUD of a Time challenge: the time left as minutes and seconds ("mm:ss").
class ChallengeTimerView : public engine::Cloneable<ChallengeTimerView, GameUiView>,
                           public IAnyChallengeRemainingTimeListener {
public:
    ChallengeTimerView() = default;
    ChallengeTimerView(const ChallengeTimerView& other)
        : Cloneable(other), RemainingTimeLabel(other.RemainingTimeLabel) {}

    WidgetRef<UiLabel> RemainingTimeLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnAnyChallengeRemainingTime(GameEntity& entity, float value) override;

    static void BuildPrefab(engine::GameObject& root);

protected:
    void RemoveBlockerListeners() override;
};

}  // namespace corvane
