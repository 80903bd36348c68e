/*
 * Declares three stand-alone ad providers, for banner, interstitial and rewarded ads, that can
 * take the place of real ones behind the same interfaces.
 */
#pragma once

#include <memory>

#include "services/ads/IBannerAdProvider.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/ads/IRewardedAdProvider.hpp"

namespace spdlog {
// A forward declaration is enough for the shared_ptr members; the source file includes the full
// spdlog header before it logs.
class logger;
}

namespace corvane {

// Providers that only log and succeed, one per format.
class DummyBannerAdProvider : public IBannerAdProvider {
public:
    DummyBannerAdProvider();
    void InitializeBannerAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(engine::Color color) override;
    void DestroyBanner() override;

private:
    std::shared_ptr<spdlog::logger> _logger;
};

class DummyInterstitialProvider : public IInterstitialAdProvider {
public:
    DummyInterstitialProvider();
    void InitializeInterstitialAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadInterstitial() override;
    // Ready from construction on, even when nothing was loaded, so a caller that checks before
    // showing is not held back.
    bool IsInterstitialReady() override { return true; }
    async::Task<bool> ShowInterstitial(const AdCallParameters& parameters) override;

private:
    std::shared_ptr<spdlog::logger> _logger;
};

class DummyRewardedAdsProvider : public IRewardedAdProvider {
public:
    DummyRewardedAdsProvider();
    void InitializeRewardedAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadRewardedAd() override;
    // As with interstitials, the answer does not depend on LoadRewardedAd or on an earlier show.
    bool IsRewardedVideoReady() override { return true; }
    async::Task<bool> ShowRewardedVideo(const AdCallParameters& parameters) override;

private:
    std::shared_ptr<spdlog::logger> _logger;
};

}  // namespace corvane
