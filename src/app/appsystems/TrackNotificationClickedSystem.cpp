/*
 * Sends one tracking report for each collected entity that still carries NotificationClicked, with
 * the hub asked for once per batch.
 */
#include "app/appsystems/TrackNotificationClickedSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"

namespace corvane {

TrackNotificationClickedSystem::TrackNotificationClickedSystem(Contexts& contexts, std::function<ITracking*()> tracking)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::NotificationClicked().Added()),
      _tracking(std::move(tracking)) {}

// Execute reads the component without checking, so an entity that lost it since collection must be
// left out here.
bool TrackNotificationClickedSystem::Filter(AppEntity& entity) { return entity.hasNotificationClicked(); }

void TrackNotificationClickedSystem::Execute(std::vector<AppEntity*>& entities) {
    ITracking* tracking = _tracking ? _tracking() : nullptr;
    // Without a hub the batch is passed over; this system keeps no copy of it.
    if (tracking == nullptr) return;
    for (AppEntity* entity : entities) {
        const auto& notification = entity->notificationClicked();
        // The word "Clicked" sets these reports apart from those for received notifications, which
        // go through the same helper.
        MessagingTrackingExtension::TrackNotification(*tracking, "Clicked", notification.Title, notification.Body,
                                                      notification.Data);
    }
}

}  // namespace corvane
