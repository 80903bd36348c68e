#pragma once

#include <functional>

#include "async/Task.hpp"
#include "services/ads/WaterfallSegmentationKeywords.hpp"

namespace corvane {

class IAggregatedAdRevenueService;

// The mediation SDK behind the ad service: consent and start, preloading, pause and targeting keywords.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    // Passes the consent flags and starts the SDK; the task completes once the SDK has initialised.
    virtual async::Task<void> SetConsent(bool consent, bool isUserAffectedByCcpa, bool adsDisabled,
                                         IAggregatedAdRevenueService* aggregatedRevenueService,
                                         std::function<bool()> shouldForceInitialization) = 0;
    virtual void PreloadAds(bool adsDisabled) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void SetTargetingKeywords(const TargetingKeywords& keywords) = 0;
    // A consent change after start-up (the player saved the privacy settings): applied to the SDK at once.
    virtual void UpdateConsent(bool consent, bool isUserAffectedByCcpa) = 0;
};

}  // namespace corvane
