#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.hpp"

namespace sdk {

// One local notification of the platform.
struct LocalNotification {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string IntentData;  // handed back when the notification opens the app
    std::string SmallIcon;
    std::string LargeIcon;
    bool ShouldAutoCancel = false;
    engine::DateTime FireTime;  // local time
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// Stand-in of the platform's local notifications: one channel and the operating mode, scheduling,
// cancelling and dismissing (each with its "all" form), the pending notifications, the delivered and expired
// events, the notification that opened the app, and the permission request. The program keeps the pending
// notifications in a file beside the preferences store ("<store>.notifications.json"), so schedules survive
// the process as they do on a device (tests keep them in memory or in a file of their own); a file that
// cannot be read is renamed aside (".unreadable") and the stand-in starts empty. Each schedule prints "Corvane: notification ID at YYYY-MM-DD HH:MM: TITLE". Tests
// deliver notifications and answer the permission request; a request is granted by default. Events arrive
// on a later frame (through the main-thread continuation queue). Main thread only.
class LocalNotificationCenter {
public:
    enum Mode : int {
        QueueNotificationsWhileRunning = 1,
        ClearOnForegrounding = 2,
        RescheduleAfterClearing = 4,
    };
    enum class PermissionStatus { RequestPending, Allowed, Denied };
    using Handler = std::function<void(const LocalNotification&)>;

    static void Initialize(const NotificationChannel& channel, int mode);
    static bool IsInitialized();
    static const NotificationChannel& Channel();
    static int CurrentMode();

    static void Schedule(const LocalNotification& notification);
    static void Cancel(int id);
    static void CancelAll();
    // Removes a shown notification.
    static void Dismiss(int id);
    static void DismissAll();
    static std::vector<LocalNotification> Pending();
    static bool IsScheduled(int id);
    static std::vector<LocalNotification> Shown();

    // The notification that opened the app (none when it was opened from the launcher).
    static std::optional<LocalNotification> LastIntent();
    static void SetLastIntent(std::optional<LocalNotification> notification);

    // Handlers of delivered and expired notifications, and of one received while the app runs.
    static int AddDelivered(Handler handler);
    static int AddExpired(Handler handler);
    static int AddReceived(Handler handler);
    static void RemoveHandler(int id);

    // A request of the permission, polled once per frame by its asker.
    static int RequestPermission();
    static PermissionStatus Status(int request);
    // Tests: what later requests answer (none: they stay pending).
    static void SetPermissionAnswer(std::optional<bool> granted);

    // Tests: the pending notification is shown now (delivered, received while running); or it expired.
    static void Deliver(int id);
    static void Expire(int id);

    // Where the pending notifications are kept: a file of its own (empty: in memory; none: the default, in
    // memory unless KeepBesidePreferences was called).
    static void SetStorePath(std::optional<std::filesystem::path> path);
    static void KeepBesidePreferences();
    static void Reset();
};

}  // namespace sdk
