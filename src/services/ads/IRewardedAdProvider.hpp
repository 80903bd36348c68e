#pragma once

#include "async/Task.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class IAggregatedAdRevenueService;

// What the rewarded service asks of a rewarded provider.
class IRewardedAdsOperations {
public:
    virtual ~IRewardedAdsOperations() = default;
    virtual bool IsRewardedVideoReady() = 0;
    // True when the reward was earned; fails with RewardedVideoFailedException when the video cannot play.
    virtual async::Task<bool> ShowRewardedVideo(const AdCallParameters& parameters) = 0;
};

class IRewardedAdProvider : public IRewardedAdsOperations {
public:
    virtual void InitializeRewardedAds(IAggregatedAdRevenueService* aggregatedRevenueService) = 0;
    virtual void LoadRewardedAd() = 0;
};

}  // namespace corvane
