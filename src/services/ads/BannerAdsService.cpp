/*
 * Passes banner requests on to the provider; showing is the only one that is gated, while
 * destroying and recolouring go through whatever the ads state is.
 */
#include "services/ads/BannerAdsService.hpp"

#include <spdlog/spdlog.h>

#include "services/ads/IAdsContextsAdapter.hpp"
#include "services/ads/IBannerAdProvider.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

BannerAdsService::BannerAdsService(IBannerAdsContextsAdapter& adsContextsAdapter, IBannerAdProvider& bannerAdProvider)
    : _logger(LogManager::GetLogger<BannerAdsService>()),
      _adsContextsAdapter(adsContextsAdapter),
      _bannerAdProvider(bannerAdProvider) {}

void BannerAdsService::ShowBanner(bool adsDisabled) {
    // The adapter is not asked when adsDisabled is already true. The log text is the same when the
    // reason is that no game is active.
    if (adsDisabled || !_adsContextsAdapter.IsGameActive()) {
        _logger->debug("ShowBanner - Ignore because ads are disabled");
        return;
    }
    _logger->debug("ShowBanner");
    _bannerAdProvider.ShowBanner();
    // The colour is read again on every show, so one that changed since the last show is picked up
    // here.
    _bannerAdProvider.SetBannerBackgroundColor(_adsContextsAdapter.GetBannerBackgroundColor());
}

void BannerAdsService::DestroyBanner() {
    _logger->debug("DestroyBanner");
    _bannerAdProvider.DestroyBanner();
}

void BannerAdsService::SetBannerBackgroundColor(engine::Color color) {
    _bannerAdProvider.SetBannerBackgroundColor(color);
}

}  // namespace corvane
