#pragma once

#include <memory>

#include "engine/Math.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class IBannerAdProvider;
class IBannerAdsContextsAdapter;

// Shows the banner while ads are not disabled and a game is active, in the theme's background colour.
class BannerAdsService {
public:
    BannerAdsService(IBannerAdsContextsAdapter& adsContextsAdapter, IBannerAdProvider& bannerAdProvider);

    void ShowBanner(bool adsDisabled);
    void DestroyBanner();
    void SetBannerBackgroundColor(engine::Color color);

private:
    std::shared_ptr<spdlog::logger> _logger;
    IBannerAdsContextsAdapter& _adsContextsAdapter;
    IBannerAdProvider& _bannerAdProvider;
};

}  // namespace corvane
