/*
 * Joins the rewarded interface to the shared video flow, whose `Load` calls back into the
 * overrides below.
 */
#pragma once

#include <string>

#include "ads/max/ICustomMaxRewardedAdAdapter.hpp"
#include "ads/max/MaxAmazonVideoAdapter.hpp"

namespace corvane {

// The rewarded video's video pre-bid for its slot.
class MaxAmazonRewardedAdapter : public ICustomMaxRewardedAdAdapter, public MaxAmazonVideoAdapter {
public:
    MaxAmazonRewardedAdapter(std::string rewardedVideoSlotId, MainThreadDispatcher* dispatcher);
    void LoadRewardedVideoAd(const std::string& rewardedVideoAdUnitId) override { Load(rewardedVideoAdUnitId); }

protected:
    // Used when a call is refused during a bid; that call isn't queued, so the caller must ask
    // again.
    const char* InFlightWarning() const override;
    void LoadOnMax(const std::string& adUnitId) override;
};

}  // namespace corvane
