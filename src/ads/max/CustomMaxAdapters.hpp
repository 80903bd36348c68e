/*
 * Bundles four adapters under single ownership; each pointer starts out null and may stay so, so
 * test it before use, and destroying the struct destroys the adapters it holds.
 */
#pragma once

#include <memory>

#include "ads/max/ICustomMaxAdsAdapter.hpp"
#include "ads/max/ICustomMaxBannerAdsAdapter.hpp"
#include "ads/max/ICustomMaxInterstitialAdAdapter.hpp"
#include "ads/max/ICustomMaxRewardedAdAdapter.hpp"

namespace corvane {

// The optional pre-bid adapters of the mediation providers.
struct CustomMaxAdapters {
    std::unique_ptr<ICustomMaxAdsAdapter> MaxAdsAdapter;
    std::unique_ptr<ICustomMaxBannerAdsAdapter> BannerAdsProvider;
    std::unique_ptr<ICustomMaxInterstitialAdAdapter> InterstitialAdAdapter;
    std::unique_ptr<ICustomMaxRewardedAdAdapter> RewardedAdAdapter;
};

}  // namespace corvane
