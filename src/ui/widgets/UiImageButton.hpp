#pragma once

#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

// A themed icon button: the theme's image-button record tints its image. An optional hit area (an image
// made fully transparent) widens what it catches.
class UiImageButton : public engine::Cloneable<UiImageButton, UiButtonBase> {
public:
    WidgetRef<UiImage> Image;
    WidgetRef<UiImage> HitArea;
    UiImageButtonStyle Style = UiImageButtonStyle::Ui;

    UiImageButton() = default;
    UiImageButton(const UiImageButton& other)
        : Cloneable(other), Image(other.Image), HitArea(other.HitArea), Style(other.Style) {}

    // The theme's image-button record, whatever the style.
    static const UiImageButtonStyleContent& GetStyleContent(const IThemeConfig& theme, UiImageButtonStyle style);

    void UpdateButtonUp() override { Tint(&UiImageButtonStyleContent::UpColor); }
    void UpdateButtonDown() override { Tint(&UiImageButtonStyleContent::DownColor); }
    void UpdateButtonDisabled() override { Tint(&UiImageButtonStyleContent::DisabledColor); }

protected:
    void Awake() override;
    engine::AudioClip* StyleSound() override;
    float StylePitch() override;

private:
    void Tint(engine::Color UiImageButtonStyleContent::*color);
    const UiImageButtonStyleContent* Content() const;
};

}  // namespace corvane
