#pragma once

#include "ui/widgets/UiButton.hpp"

namespace corvane {

// A button whose click runs even while it does not respond (not interactable or disabled), so that a locked
// button can explain itself. Press and release behave as a plain button's.
class UiButtonWithTooltip : public engine::Cloneable<UiButtonWithTooltip, UiButton> {
public:
    UiButtonWithTooltip() = default;
    UiButtonWithTooltip(const UiButtonWithTooltip& other) : Cloneable(other) {}

    void OnPointerClick(engine::PointerEventData&) override { InvokeButtonClick(); }
};

}  // namespace corvane
