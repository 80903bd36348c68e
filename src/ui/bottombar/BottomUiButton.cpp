/*
 * Switches the button's element and its interactable flag together; without a button widget the
 * call changes nothing.
 */
#include "ui/bottombar/BottomUiButton.hpp"

#include "ui/widgets/UiElement.hpp"

namespace corvane {

void BottomUiButton::SetEnabled(bool value) {
    UiBottomUiButton* button = Button();
    if (button == nullptr) return;
    if (corvane::UiElement* element = button->UiElement()) element->IsEnabled(value);
    button->IsInteractable = value;
}

}  // namespace corvane
