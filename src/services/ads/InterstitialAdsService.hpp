#pragma once

#include <memory>

#include "services/ads/IInterstitialAdsService.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class IAdsUiActions;
class IInterstitialAdProvider;
class IInterstitialAdsContextAdapter;
class ITimeService;

// Paces interstitials: one is shown only when ads are not disabled, the provider has one ready, no blocker is
// registered, and either enough requests were skipped or the ad-free period has passed. A paced request that
// fails only the pacing counts as a skip. A show runs behind the loading curtain.
class InterstitialAdsService : public IInterstitialAdsService {
public:
    InterstitialAdsService(IInterstitialAdsContextAdapter& contextsAdapter, IInterstitialAdProvider& provider,
                           IAdsUiActions& adsUiActions, ITimeService& timeService);

    bool ShouldShowInterstitial(bool adsDisabled) override;
    bool IsInterstitialAvailable() override;
    async::Task<void> ShowInterstitial(bool adsDisabled, AdCallParameters parameters, OnComplete onComplete) override;
    async::Task<void> ForceShowInterstitial(bool adsDisabled, AdCallParameters parameters,
                                            OnComplete onComplete) override;
    void SetConsent(IAdsConsentService* adsConsentService) override { _adsConsentService = adsConsentService; }

    bool IsShowing() const { return _isShowing; }

private:
    async::Task<void> Display(AdCallParameters parameters, OnComplete onComplete, bool resetSkips);
    static void Complete(const OnComplete& onComplete, bool success);

    std::shared_ptr<spdlog::logger> _logger;
    IInterstitialAdsContextAdapter& _contextsAdapter;
    IInterstitialAdProvider& _interstitialAdProvider;
    IAdsConsentService* _adsConsentService = nullptr;
    IAdsUiActions& _adsUiActions;
    ITimeService& _timeService;
    // A show is under way; a second request meanwhile is refused.
    bool _isShowing = false;
};

}  // namespace corvane
