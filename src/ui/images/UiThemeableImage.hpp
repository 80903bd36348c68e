/*
 * Gives an image the theme's colour, with each element notification and OnEnable leading to the
 * same UpdateState, so repeated calls do no harm.
 */
#pragma once

#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

class UiElement;

// An image that takes the theme's image colour (its picture stays as authored).
class UiThemeableImage : public engine::Cloneable<UiThemeableImage, UiImage>, public IUiElementDelegate {
public:
    UiThemeableImageStyle Style = UiThemeableImageStyle::Ui;

    UiThemeableImage() = default;
    // Only Style is copied here; the colour is taken again from the theme when the copy is
    // enabled.
    UiThemeableImage(const UiThemeableImage& other) : Cloneable(other), Style(other.Style) {}

    void UpdateState();
    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }
};

}  // namespace corvane
