#pragma once

#include "engine/Object.hpp"
#include "engine/ui/Text.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/label/BaseLabel.hpp"

namespace corvane {

// A plain text label over the UI text component of its own object. Styles and localisation ride on top of
// it; by itself it shows the text it is given.
class UiLabel : public engine::Cloneable<UiLabel, BaseLabel> {
public:
    UiLabel() = default;
    // A copy looks its text component up on its own object.
    UiLabel(const UiLabel& other) : Cloneable(other), Style(other.Style) {}

    // The theme's label style this label takes (set by the button it sits on).
    UiLabelStyle Style = UiLabelStyle::Copy;

    // The text component (its colour alpha may be faded), or null when the object has none.
    engine::Text* Label() const;

protected:
    void Awake() override;
    void Apply() override;

private:
    mutable engine::ObjectRef<engine::Text> _label;
};

}  // namespace corvane
