#pragma once

#include "puzzle/popups/LevelCompletePopupView.hpp"

namespace corvane {
class BonusCurrencyView;
class CurrencyUiView;

// The framework's level-complete popup with the level-end coin reward: the coin counter hides at once, the
// reward block fades and pops in at 1.0 s and plays its animation at 1.4 s, Continue follows at 1.6 s.
class LevelCompleteCurrencyPopupView
    : public engine::Cloneable<LevelCompleteCurrencyPopupView, LevelCompletePopupView> {
public:
    LevelCompleteCurrencyPopupView() = default;
    LevelCompleteCurrencyPopupView(const LevelCompleteCurrencyPopupView& other)
        : Cloneable(other), CurrencyReward(other.CurrencyReward), CurrencyUiView(other.CurrencyUiView) {}

    WidgetRef<BonusCurrencyView> CurrencyReward;
    WidgetRef<corvane::CurrencyUiView> CurrencyUiView;

    void Link(Contexts& contexts, GameEntity& entity) override;

protected:
    float ContinueAt() const override { return 1.6f; }
    void PrepareReveal() override;
    void AddToReveal(tween::Sequence& sequence) override;
    // Continuing closes the reward block first, so that its coins are paid when the player goes on.
    void StartNextLevel() override;
};

}  // namespace corvane
