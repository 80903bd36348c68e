#pragma once

#include <string>
#include <string_view>

namespace corvane {

class ITracking;

// Reports of what reaches the player from outside: an opened push message or deep link, and the permission
// of notifications. An id comes from outside, so it is made valid UTF-8 and cut to MaxIdCodePoints code points before it goes anywhere.
class MessagingTrackingExtension {
public:
    static constexpr std::size_t MaxIdCodePoints = 100;

    // "TrackNotificationOpen - messageId: ID", then "notification_open" (version 1) with "id".
    static void TrackNotificationOpen(ITracking& tracking, std::string_view messageId);
    // "TrackDeeplinkOpen - linkId: ID", then "deeplink_open" (version 1) with "id".
    static void TrackDeeplinkOpen(ITracking& tracking, std::string_view linkId);

    // "TrackNotificationPermission(True)", then "notification_permission" (version 1) with "granted" =
    // "True" or "False".
    static void TrackNotificationPermission(ITracking& tracking, bool granted);

    // "TrackNotificationKIND(title, body, data)", then "notification_kind" (version 1) with "title", "body"
    // and "data"; KIND is "Clicked" or "Received".
    static void TrackNotification(ITracking& tracking, std::string_view kind, std::string_view title,
                                  std::string_view body, std::string_view data);

    static std::string SafeId(std::string_view id);
};

}  // namespace corvane
