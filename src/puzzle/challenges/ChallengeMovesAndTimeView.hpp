#pragma once

#include <cstdint>

#include "events/game/IAnyChallengeRemainingMovesAndTimeListener.hpp"
#include "tween/Tween.hpp"
#include "ui/gameui/GameUiView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiLabel;

// The HUD of a MovesAndTime challenge: the moves left and the time left. Half a second after it appears both
// count up from 0 to the run's values; from then on a change of the moves punches their label, and the time
// label follows every change.
class ChallengeMovesAndTimeView : public engine::Cloneable<ChallengeMovesAndTimeView, GameUiView>,
                                  public IAnyChallengeRemainingMovesAndTimeListener {
public:
    ChallengeMovesAndTimeView() = default;
    ChallengeMovesAndTimeView(const ChallengeMovesAndTimeView& other)
        : Cloneable(other),
          RemainingMovesLabel(other.RemainingMovesLabel),
          RemainingTimeLabel(other.RemainingTimeLabel) {}
    ~ChallengeMovesAndTimeView() override;

    WidgetRef<UiLabel> RemainingMovesLabel;
    WidgetRef<UiLabel> RemainingTimeLabel;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyChallengeRemainingMovesAndTime(GameEntity& entity, int32_t moves, float time) override;

    bool isSetup() const { return _isSetup; }
    static void BuildPrefab(engine::GameObject& root);

protected:
    void RemoveBlockerListeners() override;

private:
    void ShowMoves(int moves);
    void ShowTime(float seconds);
    void Kill();

    bool _isSetup = false;
    int _currentValue = 0;
    tween::Sequence _showMovesTween;
    tween::Sequence _showTimeTween;
    tween::Tween _scaleTween;
};

}  // namespace corvane
