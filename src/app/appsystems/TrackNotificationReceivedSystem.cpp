/*
 * Turns entities carrying NotificationReceived into tracking reports: the filter keeps those that
 * still have the component, and Execute sends their texts to the hub.
 */
#include "app/appsystems/TrackNotificationReceivedSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"

namespace corvane {

// Takes a getter instead of a hub pointer, so the hub need not exist yet when the systems are
// built.
TrackNotificationReceivedSystem::TrackNotificationReceivedSystem(Contexts& contexts,
                                                                 std::function<ITracking*()> tracking)
    : ecs::ReactiveSystem<AppEntity>(*contexts.app, AppMatcher::NotificationReceived().Added()),
      _tracking(std::move(tracking)) {}

bool TrackNotificationReceivedSystem::Filter(AppEntity& entity) { return entity.hasNotificationReceived(); }

void TrackNotificationReceivedSystem::Execute(std::vector<AppEntity*>& entities) {
    // One lookup serves the whole batch, so all its reports go to the same hub.
    ITracking* tracking = _tracking ? _tracking() : nullptr;
    if (tracking == nullptr) return;
    // Two notifications collected together are two entities and give two reports.
    for (AppEntity* entity : entities) {
        const auto& notification = entity->notificationReceived();
        MessagingTrackingExtension::TrackNotification(*tracking, "Received", notification.Title, notification.Body,
                                                      notification.Data);
    }
}

}  // namespace corvane
