/*
 * Offers read-only access, through const queries, to the interstitial and rewarded totals, their
 * first-session counts, the remaining ad-free allowance in skips and seconds, and the trigger of
 * the ad.
 */
#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The pacing figures that travel with every ad event.
class IAdsTrackingParameters {
public:
    virtual ~IAdsTrackingParameters() = default;
    virtual int32_t TotalInterstitials() const = 0;
    virtual int32_t TotalRewardedVideos() const = 0;
    virtual int32_t TotalRewardedVideosFirstSession() const = 0;
    virtual int32_t TotalInterstitialsFirstSession() const = 0;
    virtual int32_t GetRemainingAdFreeSkips() const = 0;
    virtual float GetRemainingAdFreeSeconds() const = 0;
    virtual std::string GetAdTrigger() const = 0;
};

}  // namespace corvane
