/*
 * Turns one rating request into two deferred actions, a log line and then an event, handed to the
 * hub in one call.
 */
#include "services/rating/AppRatingTrackingExtension.hpp"

#include <string>

#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void AppRatingTrackingExtension::TrackRate(ITracking& tracking, std::string_view trigger) {
    // An action may wait for consent after the caller's view is gone, so both capture an owned
    // copy.
    const std::string text(trigger);
    tracking.Track({
        [text](ITracking& hub) { hub.Logger().Debug("TrackRate: " + text); },
        [text](ITracking& hub) { hub.LogFirebaseEvent(1, "rate", "trigger", std::string_view(text)); },
    });
}

}  // namespace corvane
