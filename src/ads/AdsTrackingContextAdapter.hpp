#pragma once

#include "services/ads/IAdsTrackingParameters.hpp"

namespace corvane {

class AdService;
class Contexts;
class IAppConfig;

// The pacing figures of the ad events: counters from the ad service, remaining ad-free seconds and skips.
class AdsTrackingContextAdapter : public IAdsTrackingParameters {
public:
    AdsTrackingContextAdapter(Contexts& contexts, IAppConfig& appConfig, AdService& adsService)
        : _contexts(contexts), _appConfig(appConfig), _adsService(adsService) {}

    int32_t TotalInterstitials() const override;
    int32_t TotalRewardedVideos() const override;
    int32_t TotalRewardedVideosFirstSession() const override;
    int32_t TotalInterstitialsFirstSession() const override;
    int32_t GetRemainingAdFreeSkips() const override;
    float GetRemainingAdFreeSeconds() const override;
    // "seconds", "seconds + skips", "skips" or "": what ended (or will end) the ad-free period.
    std::string GetAdTrigger() const override;

private:
    Contexts& _contexts;
    IAppConfig& _appConfig;
    AdService& _adsService;
};

}  // namespace corvane
