/*
 * Builds the log line and the event data at the time of the call, then hands both to the hub as
 * actions that run in that order. Opened messages and deep links share one helper, which shortens
 * the id first. The actions own the texts built from the caller's views, since they may run much
 * later.
 */
#include "services/tracking/MessagingTrackingExtension.hpp"

#include <vector>

#include "services/logging/ILogger.hpp"
#include "services/logging/LogText.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// `event` is captured as a bare pointer, so it must outlive the queued action; the callers here
// pass string literals. `line` is copied into the text at once and has no such need.
void TrackOpen(ITracking& tracking, const char* line, const char* event, std::string_view rawId) {
    const std::string id = MessagingTrackingExtension::SafeId(rawId);
    // Escaping is for the log line only; the event gets the shortened id unescaped.
    const std::string text = line + LogText::Escape(id);
    tracking.Track({
        [text](ITracking& hub) { hub.Logger().Debug(text); },
        [event, id](ITracking& hub) { hub.LogFirebaseEvent(1, event, "id", std::string_view(id)); },
    });
}

}  // namespace

// The text is made valid before it is cut, so the count runs over whole code points and the cut
// cannot split one. An id of 150 code points keeps its first 100, which may be more than 100
// bytes.
std::string MessagingTrackingExtension::SafeId(std::string_view id) {
    return LogText::FirstCodePoints(LogText::ValidUtf8(id), MaxIdCodePoints);
}

void MessagingTrackingExtension::TrackNotificationOpen(ITracking& tracking, std::string_view messageId) {
    TrackOpen(tracking, "TrackNotificationOpen - messageId: ", "notification_open", messageId);
}

void MessagingTrackingExtension::TrackDeeplinkOpen(ITracking& tracking, std::string_view linkId) {
    TrackOpen(tracking, "TrackDeeplinkOpen - linkId: ", "deeplink_open", linkId);
}

void MessagingTrackingExtension::TrackNotification(ITracking& tracking, std::string_view kind, std::string_view title,
                                                   std::string_view body, std::string_view data) {
    std::string event = "notification_";
    // Lowers only A to Z, whatever the locale, and keeps other bytes: "Clicked" gives
    // "notification_clicked", while the log line below keeps the capital.
    for (const char c : kind) event.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    const std::string line = "TrackNotification" + std::string(kind) + "(" + LogText::Escape(title) + ", " +
                             LogText::Escape(body) + ", " + LogText::Escape(data) + ")";
    std::vector<sdk::Parameter> parameters;
    parameters.emplace_back("title", std::string(title));
    parameters.emplace_back("body", std::string(body));
    parameters.emplace_back("data", std::string(data));
    tracking.Track({
        [line](ITracking& hub) { hub.Logger().Debug(line); },
        [event, parameters](ITracking& hub) { hub.LogFirebaseEvent(1, event, parameters); },
    });
}

void MessagingTrackingExtension::TrackNotificationPermission(ITracking& tracking, bool granted) {
    // One text serves both actions, so the log and the event agree on the spelling.
    const std::string value = granted ? "True" : "False";
    tracking.Track({
        [value](ITracking& hub) { hub.Logger().Debug("TrackNotificationPermission(" + value + ")"); },
        [value](ITracking& hub) {
            hub.LogFirebaseEvent(1, "notification_permission", "granted", std::string_view(value));
        },
    });
}

}  // namespace corvane
