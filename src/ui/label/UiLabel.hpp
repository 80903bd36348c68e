#pragma once

#include "engine/Object.hpp"
#include "engine/ui/Text.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/label/BaseLabel.hpp"

namespace corvane {

// The label on a UI canvas, over the UI text component of its own object.
class UiLabel : public engine::Cloneable<UiLabel, BaseLabel> {
public:
    UiLabel() = default;
    // A copy looks its text component up on its own object.
    UiLabel(const UiLabel& other) : Cloneable(other), Style(other.Style) {}

    // The theme's label style this label takes (set by the button it sits on).
    UiLabelStyle Style = UiLabelStyle::Copy;

    // The text component (its colour alpha may be faded), or null when the object has none.
    engine::Text* Label() const;

    // The record of a style in the theme (values outside the enumeration give Copy's).
    static const UiLabelStyleContent& GetStyleContent(const IThemeConfig& theme, UiLabelStyle style);

    // The font to show: the theme's font for the current language, else the style's font when themeable,
    // else the authored font (or the current one when none was authored).
    std::shared_ptr<engine::FontAsset> GetFont(const std::shared_ptr<engine::FontAsset>& styleFont) const;

    void SetText(std::string_view text) override;
    void UpdateState() override;

protected:
    std::string_view LabelText() const override;
    engine::Color LabelColor() const override;
    void LabelColor(engine::Color value) override;
    std::shared_ptr<engine::FontAsset> LabelFont() const override;
    std::shared_ptr<engine::Material> LabelFontMaterial() const override;

private:
    mutable engine::ObjectRef<engine::Text> _label;
};

}  // namespace corvane
