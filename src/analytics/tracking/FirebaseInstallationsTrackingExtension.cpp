/*
 * Hands the hub a debug line and the "fid" event as two actions; the id is copied into a string
 * first, because the hub may hold the actions until consent is answered, after the caller's view
 * has expired.
 */
#include "analytics/tracking/FirebaseInstallationsTrackingExtension.hpp"

#include <string>

#include "analytics/tracking/ITracking.hpp"
#include "services/logging/ILogger.hpp"

namespace corvane {

void FirebaseInstallationsTrackingExtension::TrackFirebaseInstallationsId(ITracking& tracking, std::string_view id) {
    const std::string text(id);
    tracking.Track({
        [](ITracking& hub) { hub.Logger().Debug("TrackFirebaseInstallationsId"); },
        [text](ITracking& hub) { hub.LogFirebaseEvent(1, "fid", "id", std::string_view(text)); },
    });
}

}  // namespace corvane
