#include "services/notifications/NotificationService.hpp"

#include <memory>

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {
std::unique_ptr<NotificationService>& Slot() {
    static std::unique_ptr<NotificationService> instance;
    return instance;
}
}  // namespace

NotificationService& NotificationService::Instance() {
    if (!Slot()) {
        engine::StaticReset::Register("NotificationService", [] { StaticReload(); });
        Slot() = std::make_unique<NotificationService>();
    }
    return *Slot();
}

void NotificationService::StaticReload() { Slot().reset(); }

bool NotificationService::TryGetLastNotificationTrackingId(std::string& id) const {
    if (!lastTrackingId_) return false;
    id = *lastTrackingId_;
    return true;
}

LocalNotification NotificationService::CreateNotification(const std::string& trackingId) const {
    LocalNotification notification;
    notification.TrackingId = trackingId;
    return notification;
}

void NotificationService::ScheduleNotification(const LocalNotification& notification) {
    CancelNotification(notification.Id);
    scheduled_.push_back(notification);
}

void NotificationService::CancelNotification(int32_t id) {
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.Id == id; });
}

}  // namespace corvane
