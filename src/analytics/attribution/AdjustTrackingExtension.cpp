/*
 * Turns an attribution result into one Track call holding two steps, a debug line and a Firebase
 * event.
 */
#include "analytics/attribution/AdjustTrackingExtension.hpp"

#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void AdjustTrackingExtension::TrackAdjustCampaign(ITracking& tracking, const sdk::AdjustAttribution& attribution) {
    // The values are copied into local strings first because the event step captures them by
    // value, so it doesn't depend on the attribution reference staying alive.
    const std::string campaign = attribution.campaign.value_or("");
    const std::string medium = attribution.adgroup.value_or("");
    const std::string source = attribution.network.value_or("");
    tracking.Track({
        [](ITracking& t) { t.Logger().Debug("TrackAdjustCampaign"); },
        [=](ITracking& t) {
            t.LogFirebaseEvent(1, "campaign_details",
                               {sdk::Parameter("campaign", campaign), sdk::Parameter("medium", medium),
                                sdk::Parameter("source", source)});
        },
    });
}

}  // namespace corvane
