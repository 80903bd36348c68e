#pragma once

#include <string>

namespace corvane {

// The rewarded video's pre-bid, asked for before each rewarded load.
class ICustomMaxRewardedAdAdapter {
public:
    virtual ~ICustomMaxRewardedAdAdapter() = default;
    virtual void LoadRewardedVideoAd(const std::string& rewardedVideoAdUnitId) = 0;
};

}  // namespace corvane
