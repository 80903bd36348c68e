#pragma once

#include "engine/Behaviour.hpp"
#include "ui/bottombar/UiBottomUiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class Contexts;

// The base of the bottom bar's buttons (hint, skip): the button widget it drives and the contexts the bar
// hands it when the bar's object is created.
class BottomUiButton : public engine::Behaviour {
public:
    WidgetRef<UiBottomUiButton> _button;

    virtual void Setup(Contexts& contexts) { _contexts = &contexts; }
    // Enables the button's element and lets it take presses, or neither.
    virtual void SetEnabled(bool value);

    UiBottomUiButton* Button() const { return _button.Get(gameObject()); }

protected:
    BottomUiButton() = default;
    BottomUiButton(const BottomUiButton& other) : engine::Behaviour(other), _button(other._button) {}

    Contexts* _contexts = nullptr;
};

}  // namespace corvane
