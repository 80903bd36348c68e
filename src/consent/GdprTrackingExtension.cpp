/*
 * Turns each consent event into a list of actions for the tracking hub: the first writes a debug
 * line, the second sends the Firebase event. The actions receive the hub as an argument when they
 * run.
 */
#include "consent/GdprTrackingExtension.hpp"

#include <vector>

#include "sdk/analytics/Parameter.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// Returns string literals, so the pointer stays valid after the call.
const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

void GdprTrackingExtension::TrackGdprOptOut(ITracking& tracking, bool advertising, bool analytics,
                                            const std::string& location) {
    // The lambdas capture by value because they can run after this call has returned, when a
    // reference to location might no longer be valid.
    tracking.Track({
        [advertising, analytics](ITracking& hub) {
            hub.Logger().Debug(std::string("TrackGdprOptOut advertising: ") + Text(advertising) +
                               " analytics: " + Text(analytics));
        },
        [advertising, analytics, location](ITracking& hub) {
            hub.LogFirebaseEvent(
                1, "gdpr_optout",
                std::vector<sdk::Parameter>{
                    {"advertising", Text(advertising)}, {"analytics", Text(analytics)}, {"location", location}});
        },
    });
}

void GdprTrackingExtension::TrackGdprAndTosConsent(ITracking& tracking) {
    tracking.Track({
        [](ITracking& hub) { hub.Logger().Debug("TrackGdprAndTosConsent"); },
        [](ITracking& hub) { hub.LogFirebaseEvent(1, "quenta_pp_accept", std::vector<sdk::Parameter>{}); },
    });
}

}  // namespace corvane
