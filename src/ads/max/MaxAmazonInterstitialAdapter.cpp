/*
 * Supplies the interstitial's parts of the shared video pre-bid flow: its logger, its parameter
 * format and its load call. The base class decides when each hook runs.
 */
#include "ads/max/MaxAmazonInterstitialAdapter.hpp"

#include <spdlog/spdlog.h>

#include "sdk/ads/MaxSdk.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

MaxAmazonInterstitialAdapter::MaxAmazonInterstitialAdapter(std::string interstitialSlotId,
                                                           MainThreadDispatcher* dispatcher)
    : MaxAmazonVideoAdapter(LogManager::GetLogger<MaxAmazonInterstitialAdapter>(), std::move(interstitialSlotId),
                            "interstitial", dispatcher) {}

const char* MaxAmazonInterstitialAdapter::InFlightWarning() const {
    return "Amazon Ads: Tried to load a Video Interstitial that is already in the process of being initialized.";
}

void MaxAmazonInterstitialAdapter::LogLoadAfterBid() { _logger->info("Amazon Ads: Loading Video Interstitial Ad"); }

// Reached after either answer, bid or error, and directly on later calls once a bid has succeeded,
// so a failed bid doesn't stop the interstitial from loading.
void MaxAmazonInterstitialAdapter::LoadOnMax(const std::string& adUnitId) {
    sdk::MaxSdk::Instance().LoadInterstitial(adUnitId);
}

}  // namespace corvane
