/*
 * Shows, hides and sizes the banner strip. Awake registers for three app events and for changes of
 * the ads setting; game events and that setting lead to UpdateVisible, which works out the answer
 * afresh from current state. The registrations last until OnDestroy rather than ending when the
 * object goes inactive, since a hidden strip must still hear the event that shows it again.
 */
#include "ui/images/UiBanner.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/config/IThemeConfig.hpp"
#include "services/standins/AdService.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiImage.hpp"

namespace corvane {

void UiBanner::Awake() {
    _contexts = &Contexts::sharedInstance();
    if (UiImage* image = GetComponent<UiImage>()) {
        // Before a theme is published the strip keeps its authored colour.
        if (UiElement* element = GetComponent<UiElement>())
            if (IThemeConfig* theme = element->Theme()) SetBannerBackgroundColor(theme->BannerBackgroundColor());
        // The strip only reserves room: the ad service draws the advertisement.
        if (engine::Image* drawn = image->Image()) drawn->SetEnabled(false);
    }
    // UpdateVisible returns early while this pointer is null, so it has to be set before the call
    // that ends Awake.
    _adService = &AdService::Instance();
    _adService->AdsDisabledChanged.Subscribe(this, [this](bool) { UpdateVisible(); });
    AppEntity& listener = _listener.Create(this);
    listener.AddAnyActiveGameListener(this);
    listener.AddAnyActiveGameRemovedListener(this);
    listener.AddAnySafeAreaListener(this);
    UpdateVisible();
}

void UiBanner::OnDestroy() {
    if (_adService) _adService->AdsDisabledChanged.Unsubscribe(this);
    _adService = nullptr;
    _listener.Release();
}

void UiBanner::OnAnyActiveGame(AppEntity& /*entity*/) { UpdateVisible(); }
void UiBanner::OnAnyActiveGameRemoved(AppEntity& /*entity*/) { UpdateVisible(); }

// The insets passed in are not used; the event is the moment to convert Height again.
void UiBanner::OnAnySafeArea(AppEntity& /*entity*/, int32_t /*top*/, int32_t /*bottom*/, int32_t /*left*/,
                             int32_t /*right*/) {
    const float height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(Height));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->SetSizeDelta({0.0f, height});
    if (auto* layout = GetComponent<engine::LayoutElement>()) layout->preferredHeight = height;
}

// Ads disabled during a game hides the strip, and so does having no game, whatever the ads
// setting.
void UiBanner::UpdateVisible() {
    if (!_contexts || !_adService) return;
    gameObject().SetActive(!_adService->AdsDisabled() && _contexts->app->isActiveGame());
}

void UiBanner::SetBannerBackgroundColor(engine::Color color) {
    if (UiImage* image = GetComponent<UiImage>()) image->Color(color);
}

}  // namespace corvane
