/*
 * Gives each ad format a narrow view of the game state on top of a few shared queries.
 * InterstitialAdsService decides from the pacing values and writes the skip count.
 * RewardedVideoAdsService writes the skip count and the last interstitial time as well, which is
 * how an earned reward delays the next interstitial.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "engine/DateTime.hpp"
#include "engine/Math.hpp"

namespace corvane {

// The game state the format services read and write, kept away from the contexts.
class IAdsContextsAdapter {
public:
    virtual ~IAdsContextsAdapter() = default;
    virtual bool IsGameActive() = 0;
    virtual bool AreAdsBlocked() = 0;
    virtual bool IsFirstSession() = 0;
    virtual void DispatchToMainThread(std::function<void()> action) = 0;
};

// Virtual inheritance lets one class implement several of these adapters with a single
// IAdsContextsAdapter base.
class IBannerAdsContextsAdapter : public virtual IAdsContextsAdapter {
public:
    virtual engine::Color GetBannerBackgroundColor() = 0;
};

class IInterstitialAdsContextAdapter : public virtual IAdsContextsAdapter {
public:
    virtual void InterstitialDisplayed() = 0;
    virtual engine::DateTime LastInterstitialTimeShown() = 0;
    virtual double AdFreeSeconds() = 0;
    // Compared with >= against the skip count, so 0 means that pacing never holds an interstitial
    // back.
    virtual int32_t AdFreeSkips() = 0;
    virtual int32_t SkippedInterstitials() = 0;
    virtual void SkippedInterstitials(int32_t value) = 0;
};

class IRewardedVideoAdsContextAdapter : public virtual IAdsContextsAdapter {
public:
    virtual void RewardedVideoLastShowTime(const engine::DateTime& value) = 0;
    virtual int32_t TotalRewardedVideos() = 0;
    virtual void TotalRewardedVideos(int32_t value) = 0;
    virtual int32_t TotalRewardedVideosFirstSession() = 0;
    virtual void TotalRewardedVideosFirstSession(int32_t value) = 0;
    virtual void OnRewardedVideoFail() = 0;
    virtual void LastInterstitialTimeShown(const engine::DateTime& value) = 0;
    virtual void SkippedInterstitials(int32_t value) = 0;
};

}  // namespace corvane
