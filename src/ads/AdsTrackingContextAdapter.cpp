/*
 * Computes the pacing figures that are attached to ad events. The counters are forwarded from the
 * ad service, while the remaining skips and seconds are worked out afresh on each call from the
 * app configuration and the current state. GetAdTrigger combines those two remainders into a text,
 * so it depends on both being clamped at zero.
 */
#include "ads/AdsTrackingContextAdapter.hpp"

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {

int32_t AdsTrackingContextAdapter::TotalInterstitials() const { return _adsService.TotalInterstitials(); }
int32_t AdsTrackingContextAdapter::TotalRewardedVideos() const { return _adsService.TotalRewardedVideos(); }
int32_t AdsTrackingContextAdapter::TotalRewardedVideosFirstSession() const {
    return _adsService.TotalRewardedVideosFirstSession();
}
int32_t AdsTrackingContextAdapter::TotalInterstitialsFirstSession() const {
    return _adsService.TotalInterstitialsFirstSession();
}

// No recorded skip counts as 0. With 3 skips allowed, 1 used leaves 2, and 5 used gives 0 instead
// of -2.
int32_t AdsTrackingContextAdapter::GetRemainingAdFreeSkips() const {
    const int32_t skipped = _contexts.app->hasSkippedInterstitial() ? _contexts.app->skippedInterstitial().Value : 0;
    return std::max(0, _appConfig.AdFreeSkips() - skipped);
}

// With 60 ad-free seconds, 45 elapsed leaves 15, and 90 elapsed gives exactly 0.
float AdsTrackingContextAdapter::GetRemainingAdFreeSeconds() const {
    const double elapsed = (TimeService::Instance().UtcNow() - _adsService.LastInterstitialTime()).TotalSeconds();
    return std::max(0.0f, static_cast<float>(_appConfig.AdFreeSeconds()) - static_cast<float>(elapsed));
}

std::string AdsTrackingContextAdapter::GetAdTrigger() const {
    const float seconds = GetRemainingAdFreeSeconds();
    const int32_t skips = GetRemainingAdFreeSkips();
    // The equality test works because the clamp returns exactly 0.0f. No seconds and 2 skips left
    // gives "seconds"; neither left gives "seconds + skips"; 10 seconds and no skips gives
    // "skips"; both left gives an empty text.
    if (seconds == 0.0f) return skips > 0 ? "seconds" : "seconds + skips";
    return skips == 0 ? "skips" : "";
}

}  // namespace corvane
