#pragma once

#include "puzzle/popups/LevelEndPopupView.hpp"

namespace corvane {

// The level-fail popup: a title from "LevelFail.Title", Continue once the whole reveal is over (2.0 s);
// continuing shows the "level_fail" interstitial and then plays the level again. A lost bonus level starts
// that bonus level again; a normal one starts the current level again.
class LevelFailPopupView : public engine::Cloneable<LevelFailPopupView, LevelEndPopupView> {
public:
    LevelFailPopupView() = default;
    LevelFailPopupView(const LevelFailPopupView& other) : Cloneable(other) {}

protected:
    std::string TitleText(Contexts& contexts) const override;
    bool InteractableAtContinue() const override { return false; }
    void OnContinue(UiButtonBase& button) override;

private:
    void RestartLevel();
};

}  // namespace corvane
