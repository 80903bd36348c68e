#pragma once

#include <string>
#include <string_view>

#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

class UiLabel;

// A themed button with an image and a label: its style picks the sprite, the three colours, the label's
// style and the sounds from the theme.
class UiButton : public engine::Cloneable<UiButton, UiButtonBase> {
public:
    WidgetRef<UiLabel> Label;
    WidgetRef<UiImage> Image;
    UiButtonStyle Style = UiButtonStyle::Button;

    UiButton() = default;
    UiButton(const UiButton& other) : Cloneable(other), Label(other.Label), Image(other.Image), Style(other.Style) {}

    // The label's text.
    std::string Text() const;
    void Text(std::string_view value);
    // The label's text key; setting it shows the key's text at once.
    std::string LocalizeTextKey() const;
    void LocalizeTextKey(std::string_view key);

    // The record of `style` (values outside the enumeration give Button's).
    static const UiButtonStyleContent& GetStyleContent(const IThemeConfig& theme, UiButtonStyle style);

    void UpdateButtonUp() override { ApplyLook(&UiButtonStyleContent::UpColor); }
    void UpdateButtonDown() override { ApplyLook(&UiButtonStyleContent::DownColor); }
    void UpdateButtonDisabled() override { ApplyLook(&UiButtonStyleContent::DisabledColor); }

protected:
    engine::AudioClip* StyleSound() override;
    float StylePitch() override;

private:
    void ApplyLook(engine::Color UiButtonStyleContent::*color);
    const UiButtonStyleContent* Content() const;
    UiImage* ImageOf() const;
    UiLabel* LabelOf() const;
};

}  // namespace corvane
