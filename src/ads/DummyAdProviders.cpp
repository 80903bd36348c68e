/*
 * These providers write a debug line for each call and report success, so ad flows can run without
 * an ad SDK. They share no state with one another: each has its own logger, and no call depends on
 * an earlier one.
 */
#include "ads/DummyAdProviders.hpp"

#include <spdlog/spdlog.h>

#include "ads/ColorText.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

DummyBannerAdProvider::DummyBannerAdProvider() : _logger(LogManager::GetLogger<DummyBannerAdProvider>()) {}
// The revenue service is left unnamed because it is not used; a null pointer makes no difference
// here.
void DummyBannerAdProvider::InitializeBannerAds(IAggregatedAdRevenueService*) {
    _logger->debug("Initialize Banner Ads");
}
void DummyBannerAdProvider::ShowBanner() { _logger->debug("Show Banner"); }
void DummyBannerAdProvider::SetBannerBackgroundColor(engine::Color color) {
    _logger->debug("Set banner background color to {0}", ColorText(color));
}
void DummyBannerAdProvider::DestroyBanner() { _logger->debug("Destroy Banner"); }

DummyInterstitialProvider::DummyInterstitialProvider() : _logger(LogManager::GetLogger<DummyInterstitialProvider>()) {}
void DummyInterstitialProvider::InitializeInterstitialAds(IAggregatedAdRevenueService*) {
    _logger->debug("Initialized Interstitial Ads");
}
void DummyInterstitialProvider::LoadInterstitial() { _logger->debug("Load Interstitial"); }
// This finishes without suspending and yields true, so the caller sees a completed ad at once. The
// parameters are ignored, and no earlier LoadInterstitial is needed.
async::Task<bool> DummyInterstitialProvider::ShowInterstitial(const AdCallParameters&) {
    _logger->debug("Show Interstitial");
    co_return true;
}

DummyRewardedAdsProvider::DummyRewardedAdsProvider() : _logger(LogManager::GetLogger<DummyRewardedAdsProvider>()) {}
void DummyRewardedAdsProvider::InitializeRewardedAds(IAggregatedAdRevenueService*) {
    _logger->debug("Initialize Rewarded Ads");
}
void DummyRewardedAdsProvider::LoadRewardedAd() { _logger->debug("Load Rewarded Ad"); }
async::Task<bool> DummyRewardedAdsProvider::ShowRewardedVideo(const AdCallParameters&) {
    _logger->debug("Show Rewarded Video");
    co_return true;
}

}  // namespace corvane
