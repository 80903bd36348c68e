#pragma once

#include <cstdint>

#include "events/game/IAnyChallengeRemainingMovesListener.hpp"
#include "tween/Tween.hpp"
#include "ui/gameui/GameUiView.hpp"

namespace corvane {

class UiLabel;

// The moves HUD of a Moves challenge: "N moves left". Half a second after it appears it counts up to the
// moves of the run and punches; from then on every change punches the label and shows the new count.
class ChallengeMovesView : public engine::Cloneable<ChallengeMovesView, GameUiView>,
                           public IAnyChallengeRemainingMovesListener {
public:
    ChallengeMovesView() = default;
    ChallengeMovesView(const ChallengeMovesView& other) : Cloneable(other), RemainingMovesLabel(nullptr) {}
    ~ChallengeMovesView() override;

    UiLabel* RemainingMovesLabel = nullptr;
    static constexpr const char* LabelName = "RemainingMoves";

    void Link(Contexts& contexts, GameEntity& entity) override;
    void OnDestroyed(GameEntity& entity) override;
    void OnAnyChallengeRemainingMoves(GameEntity& entity, int32_t value) override;

    bool isSetup() const { return _isSetup; }

protected:
    void Awake() override;
    void RemoveBlockerListeners() override;

private:
    void Show(int moves);
    void Kill();

    bool _isSetup = false;
    tween::Sequence _showTween;
    tween::Tween _scaleTween;
};

}  // namespace corvane
