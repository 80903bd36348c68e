/*
 * Two inputs shape the background: the safe area sets its position and size, and the theme sets
 * its sprite and colour. OnEnable subscribes to safe area changes and applies both once; later
 * area events reach only ApplySafeArea, while element and theme notifications reach only
 * UpdateState. The sprite and colour are not stored here but read from and written to the image.
 */
#include "ui/widgets/UiBackground.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/config/IThemeConfig.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"
#include "ui/widgets/UiElement.hpp"

namespace corvane {

// The assigned image wins; without one, the UiImage on the same object is used.
UiImage* UiBackground::ImageOf() const {
    if (UiImage* image = Image.Get(gameObject())) return image;
    return GetComponent<UiImage>();
}

corvane::UiElement* UiBackground::UiElement() const { return GetComponent<corvane::UiElement>(); }

std::shared_ptr<engine::Sprite> UiBackground::Sprite() const {
    UiImage* image = ImageOf();
    return image ? image->Sprite() : nullptr;
}
void UiBackground::Sprite(std::shared_ptr<engine::Sprite> sprite) {
    if (UiImage* image = ImageOf()) image->Sprite(std::move(sprite));
}
engine::Color UiBackground::Color() const {
    UiImage* image = ImageOf();
    // Without an image the colour reads as white, Alpha takes its value from that, and the setters
    // do nothing.
    return image ? image->Color() : engine::Color::white();
}
void UiBackground::Color(engine::Color color) {
    if (UiImage* image = ImageOf()) image->Color(color);
}
float UiBackground::Alpha() const { return Color().a; }
void UiBackground::Alpha(float alpha) {
    if (UiImage* image = ImageOf()) image->Alpha(alpha);
}

const UiBackgroundStyleContent& UiBackground::GetStyleContent(const IThemeConfig& theme, UiBackgroundStyle style) {
    switch (style) {
    case UiBackgroundStyle::GdprBackground: return theme.GdprBackground();
    case UiBackgroundStyle::PopupBackground: return theme.PopupBackground();
    case UiBackgroundStyle::AsyncLoadingBackground: return theme.AsyncLoadingBackground();
    case UiBackgroundStyle::Background:
    default: return theme.Background();
    }
}

void UiBackground::OnEnable() {
    AppContext& app = *Contexts::sharedInstance().app;
    _listener.Create(this).AddAnySafeAreaListener(this);
    // An area that is already known is applied at once, without waiting for the next change.
    if (app.hasSafeArea()) ApplySafeArea(app.safeArea().Top, app.safeArea().Bottom);
    UpdateState();
}

void UiBackground::OnDisable() { _listener.Release(); }
void UiBackground::OnDestroy() { _listener.Release(); }

void UiBackground::OnAnySafeArea(AppEntity& /*entity*/, int32_t top, int32_t bottom, int32_t /*left*/,
                                 int32_t /*right*/) {
    ApplySafeArea(top, bottom);
}

// Centred between the strips (the halving truncates toward zero) and one canvas unit taller than both.
void UiBackground::ApplySafeArea(int top, int bottom) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect == nullptr) return;
    // With top 100 and bottom 40 the offset comes from 30 and the height from 140, plus one; with
    // 40 and 101 the offset comes from -30.
    rect->SetAnchoredPosition({0.0f, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight((top - bottom) / 2))});
    rect->SetSizeDelta({0.0f, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(top + bottom) + 1)});
}

void UiBackground::UpdateState() {
    corvane::UiElement* element = UiElement();
    // A background whose element is not themeable keeps the sprite and colour it has, as the popup
    // dimmer built in ViewPrefabs does.
    if (!element || !element->IsThemeable) return;
    IThemeConfig* theme = element->Theme();
    if (!theme) return;
    const UiBackgroundStyleContent& content = GetStyleContent(*theme, Style);
    Sprite(content.Sprite);
    Color(content.Color);
}

}  // namespace corvane
