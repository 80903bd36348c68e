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

}  // namespace corvane
