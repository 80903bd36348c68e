/*
 * Joins the interstitial interface to the shared video flow: the public call forwards to the
 * base's `Load`, which calls back into the overrides below.
 */
#pragma once

#include <string>

#include "ads/max/ICustomMaxInterstitialAdAdapter.hpp"
#include "ads/max/MaxAmazonVideoAdapter.hpp"

namespace corvane {

// The interstitial's video pre-bid for its slot.
class MaxAmazonInterstitialAdapter : public ICustomMaxInterstitialAdAdapter, public MaxAmazonVideoAdapter {
public:
    MaxAmazonInterstitialAdapter(std::string interstitialSlotId, MainThreadDispatcher* dispatcher);
    void LoadInterstitial(const std::string& interstitialUnitId) override { Load(interstitialUnitId); }

protected:
    const char* InFlightWarning() const override;
    // Runs only on calls after a successful bid, not on the load that follows the answer itself.
    void LogLoadAfterBid() override;
    void LoadOnMax(const std::string& adUnitId) override;
};

}  // namespace corvane
