#pragma once

#include "puzzle/popups/LevelCompletePopupView.hpp"

namespace corvane {
class BonusCurrencyView;
class CurrencyUiView;
}  // namespace corvane

namespace Qor {

// The puzzle's level-complete popup with the level-end coin reward: the coin counter hides at once, the
// reward block fades and pops in at 1.0 s and plays its animation at 1.4 s, Continue follows at 1.6 s. Its
// title keeps empty entries of the text. After continuing, the next level is a normal one.
class QorLevelCompleteCurrencyPopupView
    : public engine::Cloneable<QorLevelCompleteCurrencyPopupView, corvane::LevelCompletePopupView> {
public:
    QorLevelCompleteCurrencyPopupView() = default;
    QorLevelCompleteCurrencyPopupView(const QorLevelCompleteCurrencyPopupView& other)
        : Cloneable(other), CurrencyReward(other.CurrencyReward), CurrencyUiView(other.CurrencyUiView) {}

    corvane::WidgetRef<corvane::BonusCurrencyView> CurrencyReward;
    corvane::WidgetRef<corvane::CurrencyUiView> CurrencyUiView;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;

protected:
    bool KeepsEmptyTitles() const override { return true; }
    float ContinueAt() const override { return 1.6f; }
    void PrepareReveal() override;
    void AddToReveal(tween::Sequence& sequence) override;
    void StartNextLevel() override;
};

}  // namespace Qor
