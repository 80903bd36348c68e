#pragma once

#include "async/Task.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class IAggregatedAdRevenueService;

// What the interstitial service asks of an interstitial provider.
class IInterstitialOperations {
public:
    virtual ~IInterstitialOperations() = default;
    virtual bool IsInterstitialReady() = 0;
    // True when the interstitial was shown to its end.
    virtual async::Task<bool> ShowInterstitial(const AdCallParameters& parameters) = 0;
};

class IInterstitialAdProvider : public IInterstitialOperations {
public:
    virtual void InitializeInterstitialAds(IAggregatedAdRevenueService* aggregatedRevenueService) = 0;
    virtual void LoadInterstitial() = 0;
};

}  // namespace corvane
