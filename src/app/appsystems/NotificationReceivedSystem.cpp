/*
 * Registers a handler with the notification centre that creates one App entity per notification,
 * and keeps the returned id for removing it.
 */
#include "app/appsystems/NotificationReceivedSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/notifications/LocalNotificationCenter.hpp"

namespace corvane {

NotificationReceivedSystem::NotificationReceivedSystem(Contexts& contexts) : _contexts(contexts) {}

NotificationReceivedSystem::~NotificationReceivedSystem() { TearDown(); }

void NotificationReceivedSystem::Initialize() {
    // A non-zero id means a handler is in place; a second one would create every entity twice.
    if (_subscription != 0) return;
    // The handler holds this raw pointer, so the context must live until the handler is removed.
    AppContext* app = _contexts.app.get();
    _subscription = sdk::LocalNotificationCenter::AddReceived([app](const sdk::LocalNotification& notification) {
        app->CreateEntity()->AddNotificationReceived(notification.Title, notification.Body, notification.IntentData);
    });
}

void NotificationReceivedSystem::TearDown() {
    if (_subscription != 0) sdk::LocalNotificationCenter::RemoveHandler(_subscription);
    // Lets Initialize register again and turns a repeated TearDown into a no-op.
    _subscription = 0;
}

}  // namespace corvane
