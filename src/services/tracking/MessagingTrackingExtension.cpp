#include "services/tracking/MessagingTrackingExtension.hpp"

#include "services/logging/ILogger.hpp"
#include "services/logging/LogText.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

void TrackOpen(ITracking& tracking, const char* line, const char* event, std::string_view rawId) {
    const std::string id = MessagingTrackingExtension::SafeId(rawId);
    const std::string text = line + LogText::Escape(id);
    tracking.Track({
        [text](ITracking& hub) { hub.Logger().Debug(text); },
        [event, id](ITracking& hub) { hub.LogFirebaseEvent(1, event, "id", std::string_view(id)); },
    });
}

}  // namespace

std::string MessagingTrackingExtension::SafeId(std::string_view id) {
    return LogText::FirstCodePoints(LogText::ValidUtf8(id), MaxIdCodePoints);
}

void MessagingTrackingExtension::TrackNotificationOpen(ITracking& tracking, std::string_view messageId) {
    TrackOpen(tracking, "TrackNotificationOpen - messageId: ", "notification_open", messageId);
}

void MessagingTrackingExtension::TrackDeeplinkOpen(ITracking& tracking, std::string_view linkId) {
    TrackOpen(tracking, "TrackDeeplinkOpen - linkId: ", "deeplink_open", linkId);
}

void MessagingTrackingExtension::TrackNotificationPermission(ITracking& tracking, bool granted) {
    const std::string value = granted ? "True" : "False";
    tracking.Track({
        [value](ITracking& hub) { hub.Logger().Debug("TrackNotificationPermission(" + value + ")"); },
        [value](ITracking& hub) {
            hub.LogFirebaseEvent(1, "notification_permission", "granted", std::string_view(value));
        },
    });
}

}  // namespace corvane
