/*
 * Connects a button to LevelSelectorActions::Open from Awake until OnDestroy.
 */
#include "puzzle/selector/LevelCompletePopupLvSelectorButton.hpp"

#include "model/Contexts.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"

namespace Qor {

void LevelCompletePopupLvSelectorButton::Awake() {
    if (corvane::UiImageButton* button = SelectorButton.Get(gameObject())) {
        button->AddClickListener(this, &LevelCompletePopupLvSelectorButton::OnClick);
        // Set only when a button was found, so OnDestroy does not try to remove a listener that
        // was never added.
        _listening = true;
    }
}

void LevelCompletePopupLvSelectorButton::OnDestroy() {
    if (!_listening) return;
    _listening = false;
    // The button may be gone before this object, hence the second lookup and the IsAlive test.
    if (corvane::UiImageButton* button = SelectorButton.Get(gameObject()); button != nullptr && button->IsAlive())
        button->RemoveClickListener(this, &LevelCompletePopupLvSelectorButton::OnClick);
}

void LevelCompletePopupLvSelectorButton::OnClick(corvane::UiButtonBase&) {
    LevelSelectorActions::Open(corvane::Contexts::sharedInstance());
}

}  // namespace Qor
