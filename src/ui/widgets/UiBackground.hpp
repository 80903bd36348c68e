#pragma once

#include "engine/Behaviour.hpp"
#include "events/app/IAnySafeAreaListener.hpp"
#include "ui/listeners/AppListenerEntity.hpp"
#include "services/config/ThemeStyles.hpp"
#include "ui/widgets/IUiElementDelegate.hpp"
#include "ui/widgets/UiImage.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

class AppEntity;
class UiElement;

// A full-size background taking the sprite and colour of its style from the theme. While active it reaches
// behind the screen's hidden strips: centred between them and one canvas unit beyond.
class UiBackground : public engine::Cloneable<UiBackground, engine::Behaviour>,
                     public IUiElementDelegate,
                     public IAnySafeAreaListener {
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
    void OnAnySafeArea(AppEntity& entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UiImage* ImageOf() const;
    void ApplySafeArea(int top, int bottom);

    AppListenerEntity _listener;
};

}  // namespace corvane
