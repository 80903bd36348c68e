/*
 * Supplies the rewarded format's warning, parameter format and load call to the shared video
 * pre-bid flow.
 */
#include "ads/max/MaxAmazonRewardedAdapter.hpp"

#include "sdk/ads/MaxSdk.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

MaxAmazonRewardedAdapter::MaxAmazonRewardedAdapter(std::string rewardedVideoSlotId, MainThreadDispatcher* dispatcher)
    : MaxAmazonVideoAdapter(LogManager::GetLogger<MaxAmazonRewardedAdapter>(), std::move(rewardedVideoSlotId),
                            "rewarded", dispatcher) {}

const char* MaxAmazonRewardedAdapter::InFlightWarning() const {
    return "Amazon Ads: Tried to load a Rewarded Video Ad that is already in the process of being initialized.";
}

// Called after a failed bid as well as a successful one; the base attaches the answer to the same
// ad unit beforehand.
void MaxAmazonRewardedAdapter::LoadOnMax(const std::string& adUnitId) {
    sdk::MaxSdk::Instance().LoadRewardedAd(adUnitId);
}

}  // namespace corvane
