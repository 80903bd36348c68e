#pragma once

#include <string>

namespace corvane {

// The pre-bid ids of one platform: the application and its three ad slots.
struct AmazonAdsDeviceConfiguration {
    std::string AppID;
    std::string BannerSlotUuid;
    std::string VideoInterstitialSlotUuid;
    std::string RewardedVideoSlotUuid;
};

}  // namespace corvane
