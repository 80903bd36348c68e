#pragma once

#include "puzzle/popups/LevelEndPopupView.hpp"

namespace corvane {

// The framework's level-complete popup: a title from "LevelComplete.Title", Continue from 1.5 s of the
// reveal; continuing goes through the rate prompt or the interstitial to the next level.
class LevelCompletePopupView : public engine::Cloneable<LevelCompletePopupView, LevelEndPopupView> {
public:
    LevelCompletePopupView() = default;
    LevelCompletePopupView(const LevelCompletePopupView& other) : Cloneable(other) {}

protected:
    std::string TitleText(Contexts& contexts) const override;
    void OnContinue(UiButtonBase& button) override;
    virtual void StartNextLevel();
};

}  // namespace corvane
