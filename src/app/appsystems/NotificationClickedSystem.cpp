/*
 * Follows the paused-state service and, on a resume, reads the last intent of the notification
 * centre and passes it on as a new App entity. Initialize and TearDown pair the subscription, with
 * _subscribed guarding both against repeats.
 */
#include "app/appsystems/NotificationClickedSystem.hpp"

#include "app/AppPausedService.hpp"
#include "app/CorvaneService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/notifications/LocalNotificationCenter.hpp"
#include "services/notifications/NotificationService.hpp"

namespace corvane {

NotificationClickedSystem::NotificationClickedSystem(Contexts& contexts, AppPausedService* paused)
    : _contexts(contexts), _paused(paused) {}

NotificationClickedSystem::~NotificationClickedSystem() { TearDown(); }

void NotificationClickedSystem::Initialize() {
    if (_paused == nullptr) _paused = CorvaneService::Instance().GetAppPausedService();
    if (_paused == nullptr || _subscribed) return;
    // The system's address is the key by which TearDown unsubscribes; the lambda captures this, so
    // it must be gone before the system is.
    _paused->PauseChanged.Subscribe(this, [this](bool paused) { OnPauseChanged(paused); });
    _subscribed = true;
}

void NotificationClickedSystem::TearDown() {
    if (_subscribed && _paused != nullptr) _paused->PauseChanged.Unsubscribe(this);
    _subscribed = false;
}

void NotificationClickedSystem::OnPauseChanged(bool paused) {
    // A resume before the game is ready records no id, so the same intent can still be handled at
    // a later resume.
    if (paused || !_contexts.app->isGameReady()) return;
    const std::optional<sdk::LocalNotification> intent = sdk::LocalNotificationCenter::LastIntent();
    // _lastHandledId starts empty and so equals no id, not even 0. It holds just the latest one:
    // ids 5, 5, 7, 5 on successive resumes give three entities.
    if (!intent || _lastHandledId == intent->Id) return;
    _lastHandledId = intent->Id;
    NotificationService::Instance().DismissNotification(intent->Id);
    _contexts.app->CreateEntity()->AddNotificationClicked(intent->Title, intent->Body, intent->IntentData);
}

}  // namespace corvane
