/*
 * Gives the banner, interstitial and rewarded-video services one shared object through which they
 * read and update the game state. It implements the three adapter interfaces at once, so a single
 * instance can be passed to each service as the interface that service expects. Several figures
 * use one method name for both directions: the overload without an argument returns the value, the
 * one with an argument takes the new value.
 */
#pragma once

#include <functional>

#include "services/ads/IAdsContextsAdapter.hpp"

namespace corvane {

class AdService;
class Contexts;
class IFirstSessionService;
class MainThreadDispatcher;

// The game state of the format services, over the contexts and the ad service.
class AdsContextsAdapter : public IBannerAdsContextsAdapter,
                           public IInterstitialAdsContextAdapter,
                           public IRewardedVideoAdsContextAdapter {
public:
    // The references are kept, not copied, so the contexts, the ad service and the first-session
    // service must outlive the adapter.
    AdsContextsAdapter(Contexts& contexts, AdService& adService, IFirstSessionService& firstSessionService,
                       MainThreadDispatcher* dispatcher = nullptr)
        : _contexts(contexts),
          _adService(adService),
          _firstSessionService(firstSessionService),
          _dispatcher(dispatcher) {}

    bool IsGameActive() override;
    bool AreAdsBlocked() override;
    bool IsFirstSession() override;
    void DispatchToMainThread(std::function<void()> action) override;

    engine::Color GetBannerBackgroundColor() override;

    void InterstitialDisplayed() override;
    engine::DateTime LastInterstitialTimeShown() override;
    double AdFreeSeconds() override;
    int32_t AdFreeSkips() override;
    int32_t SkippedInterstitials() override;
    void SkippedInterstitials(int32_t value) override;

    void RewardedVideoLastShowTime(const engine::DateTime& value) override;
    int32_t TotalRewardedVideos() override;
    void TotalRewardedVideos(int32_t value) override;
    int32_t TotalRewardedVideosFirstSession() override;
    void TotalRewardedVideosFirstSession(int32_t value) override;
    // Opens the no-ads-available popup.
    void OnRewardedVideoFail() override;
    void LastInterstitialTimeShown(const engine::DateTime& value) override;

private:
    Contexts& _contexts;
    AdService& _adService;
    IFirstSessionService& _firstSessionService;
    // Not owned, and null when the constructor's default is used.
    MainThreadDispatcher* _dispatcher;
};

}  // namespace corvane
