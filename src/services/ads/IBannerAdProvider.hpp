#pragma once

#include "engine/Math.hpp"

namespace corvane {

class IAggregatedAdRevenueService;

// What the banner service asks of a banner provider.
class IBannerAdOperations {
public:
    virtual ~IBannerAdOperations() = default;
    virtual void ShowBanner() = 0;
    virtual void SetBannerBackgroundColor(engine::Color color) = 0;
    virtual void DestroyBanner() = 0;
};

class IBannerAdProvider : public IBannerAdOperations {
public:
    virtual void InitializeBannerAds(IAggregatedAdRevenueService* aggregatedRevenueService) = 0;
};

}  // namespace corvane
