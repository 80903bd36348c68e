#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.hpp"

namespace corvane {

class IPlayerPrefs;

// One local notification: made by CreateNotification, filled by its sender, then scheduled.
struct LocalNotification {
    int32_t Id = 0;
    std::string TrackingId;
    std::string Title;
    std::string Body;
    engine::DateTime DeliveryTime;  // local time
};

// The one front of local notifications. Until local notifications are scheduled on this platform it is the
// shape its readers need: no notification ever opened the app, and the permission flag it keeps.
class NotificationService {
public:
    static NotificationService& Instance();
    static void StaticReload();

    void Init(IPlayerPrefs* playerPrefs) { playerPrefs_ = playerPrefs; }
    // The tracking id of the local notification that opened the app, when one did.
    bool TryGetLastNotificationTrackingId(std::string& id) const;
    // Tests stand for a tap on a notification.
    void SetLastNotificationTrackingId(std::optional<std::string> id) { lastTrackingId_ = std::move(id); }

    bool HasPermissions() const { return hasPermissions_; }
    void HasPermissions(bool value) { hasPermissions_ = value; }

    // A notification with its tracking id, to be filled and scheduled.
    LocalNotification CreateNotification(const std::string& trackingId) const;
    // Keeps it pending (one per id: a later one with the same id replaces it).
    void ScheduleNotification(const LocalNotification& notification);
    void CancelNotification(int32_t id);
    // The pending notifications, in scheduling order; the device would deliver them.
    const std::vector<LocalNotification>& ScheduledNotifications() const { return scheduled_; }

private:
    std::vector<LocalNotification> scheduled_;
    IPlayerPrefs* playerPrefs_ = nullptr;
    std::optional<std::string> lastTrackingId_;
    bool hasPermissions_ = false;
};

}  // namespace corvane
