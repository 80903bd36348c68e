#pragma once

#include "async/Task.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class IAdsConsentService;

// The rewarded format: readiness and the show, whose result says whether the reward was earned.
class IRewardedVideoAdsService {
public:
    virtual ~IRewardedVideoAdsService() = default;
    virtual void SetConsent(IAdsConsentService* adsConsentService) = 0;
    virtual bool IsRewardedVideoAvailable(bool rewardedVideosDisabled) = 0;
    virtual async::Task<bool> ShowRewardedVideo(bool rewardedVideosDisabled, AdCallParameters parameters) = 0;
};

}  // namespace corvane
