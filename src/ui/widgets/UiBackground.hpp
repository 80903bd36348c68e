#pragma once

#include "engine/Behaviour.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class UiElement;

// A full-size background taking the sprite and colour of its style from the theme.
class UiBackground : public engine::Cloneable<UiBackground, engine::Behaviour>, public IUiElementDelegate {
public:
    WidgetRef<UiImage> Image;
    UiBackgroundStyle Style = UiBackgroundStyle::Background;

    UiBackground() = default;
    UiBackground(const UiBackground& other) : Cloneable(other), Image(other.Image), Style(other.Style) {}

    std::shared_ptr<engine::Sprite> Sprite() const;
    void Sprite(std::shared_ptr<engine::Sprite> sprite);
    engine::Color Color() const;
    void Color(engine::Color color);
    float Alpha() const;
    void Alpha(float alpha);

    // The record of `style` in the current theme (values outside the enumeration give Background's).
    static const UiBackgroundStyleContent& GetStyleContent(const IThemeConfig& theme, UiBackgroundStyle style);
    void UpdateState();
    corvane::UiElement* UiElement() const;

    void OnEnabledChanged(bool) override { UpdateState(); }
    void OnParentEnabledChanged(bool) override { UpdateState(); }
    void OnThemeChanged(IThemeConfig*) override { UpdateState(); }

protected:
    void OnEnable() override { UpdateState(); }

private:
    UiImage* ImageOf() const;
};

}  // namespace corvane
