/*
 * Turns the steps of the consent dialogue into analytics events. Each public method passes its own
 * name for the debug log, its event name and the caller's trigger to Send, which hands the
 * tracking hub two callbacks: one writes the log line, the other sends the Firebase event. No
 * state is kept here, so a sensible order of events is up to the caller.
 */
#include "consent/att/ConsentAlertTrackingExtension.hpp"

#include <vector>

#include "sdk/analytics/Parameter.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// Both callbacks hold their own copy of the trigger, so they stay valid if the hub runs them after
// the caller's string is gone. The operation and event names are held as bare pointers, so callers
// must pass string literals or text that lives as long.
void Send(ITracking& tracking, const char* operation, const char* event, const std::string& trigger) {
    tracking.Track({
        [operation, trigger](ITracking& hub) { hub.Logger().Debug(std::string(operation) + ": " + trigger); },
        [event, trigger](ITracking& hub) {
            hub.LogFirebaseEvent(1, event, std::vector<sdk::Parameter>{{"trigger", trigger}});
        },
    });
}

}  // namespace

void ConsentAlertTrackingExtension::TrackPreConsentAlertShow(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackPreConsentAlertShow", "ca_pre_show", trigger);
}
void ConsentAlertTrackingExtension::TrackPreConsentAlertOk(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackPreConsentAlertOk", "ca_pre_ok", trigger);
}
void ConsentAlertTrackingExtension::TrackPreConsentAlertCancel(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackPreConsentAlertCancel", "ca_pre_cancel", trigger);
}
void ConsentAlertTrackingExtension::TrackPreConsentAlertLater(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackPreConsentAlertLater", "ca_pre_later", trigger);
}
void ConsentAlertTrackingExtension::TrackConsentAlertShow(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackConsentAlertShow", "ca_show", trigger);
}
void ConsentAlertTrackingExtension::TrackConsentAlertOk(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackConsentAlertOk", "ca_ok", trigger);
}
void ConsentAlertTrackingExtension::TrackConsentAlertCancel(ITracking& tracking, const std::string& trigger) {
    Send(tracking, "TrackConsentAlertCancel", "ca_deny", trigger);
}

}  // namespace corvane
