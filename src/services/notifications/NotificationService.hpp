#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.hpp"
#include "services/notifications/NotificationData.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class IPlayerPrefs;

// One local notification: made by CreateNotification, filled by its sender, then scheduled. Its data text
// (handed back when it opens the app) is "ln_" followed by the tracking id.
struct LocalNotification {
    int32_t Id = 0;
    std::string TrackingId;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    bool ShouldAutoCancel = false;
    engine::DateTime DeliveryTime;  // local time
    std::string SmallIcon;
    std::string LargeIcon;

    std::string Data() const { return "ln_" + TrackingId; }
};

// The one front of the platform's local notifications: the game's channel, notifications with the system's
// icons and a tracking mark, scheduling and cancelling, the player's permission (kept as
// "Corvane.Notification.Permission") and the notification that opened the app.
class NotificationService {
public:
    static constexpr const char* PermissionKey = "Corvane.Notification.Permission";
    using Handler = std::function<void(const LocalNotification&)>;

    static NotificationService& Instance();
    static void StaticReload();

    NotificationService() = default;
    ~NotificationService();
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    // Keeps the store, makes the persistent "NotificationManager" object, sets up the channel and the
    // operating mode (queued while running, cleared on foregrounding, rescheduled after clearing), connects
    // the delivered and expired events and reads the stored permission.
    void Init(IPlayerPrefs* playerPrefs);

    bool HasPermissions() const { return hasPermissions_; }
    // Also writes the preference (without saving).
    void HasPermissions(bool value);
    std::string ChannelId() const;

    LocalNotification CreateNotification(const std::string& trackingId) const;
    LocalNotification CreateNotification(const NotificationData& data) const;
    void ScheduleNotification(const LocalNotification& notification);
    void CancelNotification(int32_t id);
    void CancelAllNotifications();
    void DismissNotification(int32_t id);
    void DismissAllNotifications();
    bool IsEventScheduled(int32_t id) const;
    // The pending notifications, in scheduling order.
    const std::vector<LocalNotification>& ScheduledNotifications() const;

    // The data text of the notification that opened the app ("ln_..."); false and "" when there is none.
    bool TryGetLastNotificationTrackingId(std::string& id) const;
    // Tests stand for a tap on a notification: the data text it opened the app with (none: the launcher).
    void SetLastNotificationTrackingId(std::optional<std::string> data);

    // Asks for the permission; the answer comes once the platform's request is no longer pending, checked
    // once a frame (never, while it stays pending).
    void CheckPermission(std::function<void(bool)> callback);

    int AddLocalNotificationDelivered(Handler handler);
    int AddLocalNotificationExpired(Handler handler);
    void RemoveHandler(int id);

private:
    void Raise(bool delivered, const LocalNotification& notification);

    IPlayerPrefs* playerPrefs_ = nullptr;
    bool hasPermissions_ = false;
    engine::GameObject* manager_ = nullptr;
    std::vector<int> platformHandlers_;
    std::map<int, std::pair<bool, Handler>> handlers_;
    int nextHandler_ = 1;
    mutable std::vector<LocalNotification> scheduled_;
};

}  // namespace corvane
