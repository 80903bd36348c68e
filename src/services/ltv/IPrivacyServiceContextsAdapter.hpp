#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The ad counters and the prediction address the lifetime-value request reads.
class IPrivacyServiceContextsAdapter {
public:
    virtual ~IPrivacyServiceContextsAdapter() = default;

    virtual int32_t TotalInterstitials() const = 0;
    virtual int32_t TotalInterstitialsFirstSession() const = 0;
    virtual int32_t TotalRewardedVideos() const = 0;
    virtual int32_t TotalRewardedVideosFirstSession() const = 0;
    virtual std::string LtvPredictionUrl() const = 0;
};

}  // namespace corvane
