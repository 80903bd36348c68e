/*
 * Tracks when a session starts, resumes and ends, and which way the app was opened. Both start
 * methods end in TrackStart, the resume path after a short delay, and TrackStart queues a log
 * line, the Facebook activation and the login event in that order. The hub, the messaging service
 * and the notification service are held by pointer or reference across the delay and the consent
 * queue, so they must outlive both.
 */
#include "analytics/tracking/SessionTrackingExtension.hpp"

#include <exception>
#include <string>
#include <vector>

#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/facebook/FB.hpp"
#include "services/logging/ILogger.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// The log line is kept as a pointer, so it must be a literal. The two services may be null;
// TrackSessionLogin then skips that source.
void TrackStart(ITracking& tracking, const char* line, FirebaseMessagingService* messaging,
                NotificationService* notifications) {
    tracking.Track({
        [line](ITracking& hub) { hub.Logger().Debug(line); },
        [](ITracking&) { sdk::FB::ActivateApp(); },
        [messaging, notifications](ITracking& hub) {
            // The way the app was opened is looked up when the action runs, so after a wait for
            // consent it reflects the services' state at that later time.
            SessionTrackingExtension::TrackSessionLogin(hub, messaging, notifications);
        },
    });
}

async::Task<void> StartAfterResume(ITracking& tracking, FirebaseMessagingService* messaging,
                                   NotificationService* notifications) {
    co_await async::Delay(0.1);
    TrackStart(tracking, "TrackSessionStartFromAppResume", messaging, notifications);
}

}  // namespace

void SessionTrackingExtension::TrackSessionStart(ITracking& tracking, FirebaseMessagingService* messaging,
                                                 NotificationService* notifications) {
    TrackStart(tracking, "TrackSessionStart", messaging, notifications);
}

void SessionTrackingExtension::TrackSessionStartFromAppResume(ITracking& tracking, FirebaseMessagingService* messaging,
                                                              NotificationService* notifications) {
    ITracking* hub = &tracking;
    // Nobody awaits the resume task, so an exception from it can surface only through this
    // handler.
    async::FireAndForget(
        StartAfterResume(tracking, messaging, notifications),
        [hub](std::exception_ptr error) {
            try {
                // An exception_ptr cannot be inspected directly; throwing it again lets the catch
                // clauses find its type.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                hub->Logger().Error(std::string(e.what()) + "\n");
            } catch (...) {
                hub->Logger().Error("unknown error\n");
            }
        },
        false);
}

// Sends its event at once instead of handing the hub an action. TrackStart calls it from inside an
// action, which is how it comes to wait for consent.
void SessionTrackingExtension::TrackSessionLogin(ITracking& tracking, FirebaseMessagingService* messaging,
                                                 NotificationService* notifications) {
    using sdk::FirebaseAnalytics;
    // The sources are asked in order of priority, and each match returns, so one call logs one
    // login event: a pushed message wins over a local notification, and the icon is what remains.
    if (messaging && messaging->HasMessage()) {
        messaging->ConsumeMessage();
        tracking.Logger().Info("User tapped on push notification to open the app.");
        tracking.LogFirebaseEvent(1, FirebaseAnalytics::EventLogin, FirebaseAnalytics::ParameterMethod,
                                  "push_notification");
        return;
    }
    std::string id;
    // The id is filled in by the call and is sent along only for local notifications.
    if (notifications && notifications->TryGetLastNotificationTrackingId(id)) {
        tracking.Logger().Info("User tapped on local notification (" + id + ") to open the app.");
        tracking.LogFirebaseEvent(
            1, FirebaseAnalytics::EventLogin,
            std::vector<sdk::Parameter>{{FirebaseAnalytics::ParameterMethod, "local_notification"},
                                        {"notification_id", id}});
        return;
    }
    tracking.Logger().Info("User did not tap on a notification to open the app.");
    tracking.LogFirebaseEvent(1, FirebaseAnalytics::EventLogin, FirebaseAnalytics::ParameterMethod, "icon_launch");
}

// The duration is passed on as given, without a check or a change of unit.
void SessionTrackingExtension::TrackSessionEnd(ITracking& tracking, int32_t duration) {
    tracking.Track({
        [duration](ITracking& hub) { hub.Logger().Debug("TrackSessionEnd - duration: " + std::to_string(duration)); },
        [duration](ITracking& hub) {
            hub.LogFirebaseEvent(1, "session_end", sdk::FirebaseAnalytics::ParameterValue, duration);
        },
    });
}

}  // namespace corvane
