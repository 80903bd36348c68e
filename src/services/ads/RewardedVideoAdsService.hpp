#pragma once

#include <memory>

#include "services/ads/IRewardedVideoAdsService.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class IAdsUiActions;
class IRewardedAdProvider;
class IRewardedVideoAdsContextAdapter;
class ITimeService;

// Runs rewarded videos behind the loading curtain. A reward earned restarts the interstitial ad-free period,
// clears the skips and counts the video; a video that cannot play opens the no-ads popup and fails with
// RewardedVideoFailedException.
class RewardedVideoAdsService : public IRewardedVideoAdsService {
public:
    RewardedVideoAdsService(IRewardedVideoAdsContextAdapter& contextAdapter, IRewardedAdProvider& provider,
                            IAdsUiActions& adsUiActions, ITimeService& timeService);

    void SetConsent(IAdsConsentService* adsConsentService) override { _adsConsentService = adsConsentService; }
    bool IsRewardedVideoAvailable(bool rewardedVideosDisabled) override;
    async::Task<bool> ShowRewardedVideo(bool rewardedVideosDisabled, AdCallParameters parameters) override;

    bool IsShowing() const { return _isShowing; }

private:
    std::shared_ptr<spdlog::logger> _logger;
    IRewardedVideoAdsContextAdapter& _contextAdapter;
    IRewardedAdProvider& _rewardedAdProvider;
    IAdsUiActions& _adsUiActions;
    ITimeService& _timeService;
    IAdsConsentService* _adsConsentService = nullptr;
    bool _isShowing = false;
};

}  // namespace corvane
