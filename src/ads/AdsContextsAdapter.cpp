/*
 * Gives ad code one place to read and write game state, spread over the app context, the config
 * context, the first-session service and the ad service. Most methods forward a single call; the
 * others choose a fallback when a config, a component or the dispatcher is absent. Getters and
 * setters share a name and differ only in their parameters.
 */
#include "ads/AdsContextsAdapter.hpp"

#include "ads/NoAdsAvailablePopupView.hpp"
#include "app/IFirstSessionService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/config/IThemeConfig.hpp"

namespace corvane {

bool AdsContextsAdapter::IsGameActive() { return _contexts.app->isActiveGame(); }
bool AdsContextsAdapter::AreAdsBlocked() { return _contexts.app->areAdsBlocked(); }
bool AdsContextsAdapter::IsFirstSession() { return _firstSessionService.IsFirstSession(); }

// Without a dispatcher the action runs at once on the calling thread, so the caller must then be
// on the main thread already.
void AdsContextsAdapter::DispatchToMainThread(std::function<void()> action) {
    if (_dispatcher)
        _dispatcher->Enqueue(std::move(action));
    else if (action)
        action();
}

engine::Color AdsContextsAdapter::GetBannerBackgroundColor() {
    // The presence test comes first, so theme() is read only once a theme config is set; one that
    // is set but null also falls back to the service's colour.
    if (!_contexts.config->hasThemeConfig() || _contexts.config->theme() == nullptr)
        return _adService.BannerBackgroundColor();
    return _contexts.config->theme()->BannerBackgroundColor();
}

void AdsContextsAdapter::InterstitialDisplayed() { _adService.InterstitialDisplayed(); }
engine::DateTime AdsContextsAdapter::LastInterstitialTimeShown() { return _adService.LastInterstitialTime(); }

double AdsContextsAdapter::AdFreeSeconds() {
    // The context's config wins when it has one, even if that pointer is null: the result is then
    // 0, not the service's value.
    IAppConfig* config = _contexts.config->hasAppConfig() ? _contexts.config->app() : _adService.AppConfig();
    return config ? static_cast<double>(config->AdFreeSeconds()) : 0.0;
}

int32_t AdsContextsAdapter::AdFreeSkips() {
    // Same choice of config as for the ad-free seconds, so both limits come from the same source.
    IAppConfig* config = _contexts.config->hasAppConfig() ? _contexts.config->app() : _adService.AppConfig();
    return config ? config->AdFreeSkips() : 0;
}

int32_t AdsContextsAdapter::SkippedInterstitials() {
    // The component is read only if it exists; before the first store the count is 0.
    return _contexts.app->hasSkippedInterstitial() ? _contexts.app->skippedInterstitial().Value : 0;
}

// Takes the new total, not an increment: to count one more skip after 2, pass 3.
void AdsContextsAdapter::SkippedInterstitials(int32_t value) { _contexts.app->ReplaceSkippedInterstitial(value); }

// Kept in the app context, unlike the last interstitial time, which the ad service holds.
void AdsContextsAdapter::RewardedVideoLastShowTime(const engine::DateTime& value) {
    _contexts.app->ReplaceRewardedVideo(value);
}

int32_t AdsContextsAdapter::TotalRewardedVideos() { return _adService.TotalRewardedVideos(); }
void AdsContextsAdapter::TotalRewardedVideos(int32_t value) { _adService.TotalRewardedVideos(value); }
int32_t AdsContextsAdapter::TotalRewardedVideosFirstSession() { return _adService.TotalRewardedVideosFirstSession(); }
void AdsContextsAdapter::TotalRewardedVideosFirstSession(int32_t value) {
    _adService.TotalRewardedVideosFirstSession(value);
}

void AdsContextsAdapter::OnRewardedVideoFail() { NoAdsAvailablePopupView::Open(_contexts); }

void AdsContextsAdapter::LastInterstitialTimeShown(const engine::DateTime& value) {
    _adService.LastInterstitialTime(value);
}

}  // namespace corvane
