#pragma once

#include "engine/Behaviour.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace Qor {

// The level-complete popup's button that opens the level selector (and pauses the game).
class LevelCompletePopupLvSelectorButton
    : public engine::Cloneable<LevelCompletePopupLvSelectorButton, engine::Behaviour> {
public:
    LevelCompletePopupLvSelectorButton() = default;
    LevelCompletePopupLvSelectorButton(const LevelCompletePopupLvSelectorButton& other)
        : Cloneable(other), SelectorButton(other.SelectorButton) {}

    corvane::WidgetRef<corvane::UiImageButton> SelectorButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick(corvane::UiButtonBase& button);
    bool _listening = false;
};

}  // namespace Qor
