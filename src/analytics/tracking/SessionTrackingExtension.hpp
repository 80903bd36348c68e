#pragma once

#include <cstdint>

namespace corvane {

class FirebaseMessagingService;
class ITracking;
class NotificationService;

// Session start, resume, how the app was opened, and session end.
class SessionTrackingExtension {
public:
    static void TrackSessionStart(ITracking& tracking, FirebaseMessagingService* messaging,
                                  NotificationService* notifications);
    // Does not block: after 100 ms (unscaled) it tracks what TrackSessionStart tracks.
    static void TrackSessionStartFromAppResume(ITracking& tracking, FirebaseMessagingService* messaging,
                                               NotificationService* notifications);
    // The Firebase login event with how the app was opened: push message, local notification or icon.
    static void TrackSessionLogin(ITracking& tracking, FirebaseMessagingService* messaging,
                                  NotificationService* notifications);
    static void TrackSessionEnd(ITracking& tracking, int32_t duration);
};

}  // namespace corvane
