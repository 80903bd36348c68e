#pragma once

#include "sdk/analytics/Adjust.hpp"

namespace corvane {

class ITracking;

class AdjustTrackingExtension {
public:
    // A debug line "TrackAdjustCampaign", then "campaign_details" (version 1) with campaign, medium (the ad
    // group) and source (the network); a missing value is sent as empty text.
    static void TrackAdjustCampaign(ITracking& tracking, const sdk::AdjustAttribution& attribution);
};

}  // namespace corvane
