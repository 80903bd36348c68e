#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DateTime.hpp"

namespace corvane {

// What a full notification is made from (NotificationService::CreateNotification).
struct NotificationData {
    std::optional<int32_t> Id;
    std::string Title;
    std::string TrackingId;
    std::string Body;
    std::string Subtitle;
    bool ShouldAutoCancel = false;
    std::optional<engine::DateTime> DeliveryTime;  // local time
};

}  // namespace corvane
