/*
 * Keeps paced and forced interstitial requests apart while both report in the same way, through
 * onComplete, since their tasks carry no value.
 */
#pragma once

#include <functional>

#include "async/Task.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class IAdsConsentService;

// The interstitial format: readiness, pacing and the shows.
class IInterstitialAdsService {
public:
    using OnComplete = std::function<void(AdInterstitialResult)>;

    virtual ~IInterstitialAdsService() = default;
    virtual bool ShouldShowInterstitial(bool adsDisabled) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual async::Task<void> ShowInterstitial(bool adsDisabled, AdCallParameters parameters,
                                               OnComplete onComplete) = 0;
    // InterstitialAdsService leaves out the blocker, skip and time checks here, but still needs
    // ads enabled, an ad ready and no show running.
    virtual async::Task<void> ForceShowInterstitial(bool adsDisabled, AdCallParameters parameters,
                                                    OnComplete onComplete) = 0;
    virtual void SetConsent(IAdsConsentService* adsConsentService) = 0;
};

}  // namespace corvane
