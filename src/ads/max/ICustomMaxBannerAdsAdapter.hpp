#pragma once

#include <functional>
#include <string>

namespace corvane {

// The banner's pre-bid: `loadingCompleted` gets whether a bid was attached to the ad unit.
class ICustomMaxBannerAdsAdapter {
public:
    virtual ~ICustomMaxBannerAdsAdapter() = default;
    virtual void LoadBannerAd(const std::string& bannerAdUnitId, std::function<void(bool)> loadingCompleted,
                              bool forceReinitialization) = 0;
};

}  // namespace corvane
