#pragma once

#include "puzzle/popups/LevelCompleteCurrencyPopupView.hpp"

namespace Qor {

// The puzzle's level-complete popup with the level-end coin reward. Unlike the framework's, its title keeps
// empty entries of the text, and after continuing the next level is a normal one.
class QorLevelCompleteCurrencyPopupView
    : public engine::Cloneable<QorLevelCompleteCurrencyPopupView, corvane::LevelCompleteCurrencyPopupView> {
public:
    QorLevelCompleteCurrencyPopupView() = default;
    QorLevelCompleteCurrencyPopupView(const QorLevelCompleteCurrencyPopupView& other) : Cloneable(other) {}

protected:
    bool KeepsEmptyTitles() const override { return true; }
    void StartNextLevel() override;
};

}  // namespace Qor
