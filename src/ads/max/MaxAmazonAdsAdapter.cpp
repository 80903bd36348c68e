/*
 * Starts the pre-bid SDK first, then sets the network info on that same instance.
 */
#include "ads/max/MaxAmazonAdsAdapter.hpp"

#include "sdk/ads/AmazonAds.hpp"

namespace corvane {

void MaxAmazonAdsAdapter::Initialize() {
    sdk::AmazonAds& amazon = sdk::AmazonAds::Instance();
    amazon.Initialize(_amazonAppId);
    amazon.SetAdNetworkInfoMax();
}

}  // namespace corvane
