// The loaders that create the notification, push-messaging and session services.
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "app/AppPausedService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "async/CompletionSource.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/TimeService.hpp"
#include "services/tracking/MessagingTrackingExtension.hpp"
#include "sessions/SessionsService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

async::Task<void> InitNotificationsLoader::Load(LoaderCollection& loaders) {
    // The service is a shared instance that this loader does not own; the preferences still belong
    // to the app systems loader.
    Service = &NotificationService::Instance();
    Service->Init(loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs.get());
    co_return;
}

InitFirebaseMessagingLoader::InitFirebaseMessagingLoader() = default;
InitFirebaseMessagingLoader::~InitFirebaseMessagingLoader() = default;

async::Task<void> InitFirebaseMessagingLoader::Load(LoaderCollection& loaders) {
    service_ = std::make_unique<FirebaseMessagingService>();
    Service = service_.get();
    corvane::CorvaneService* corvane = loaders.GetLoader<CreateAppSystemsLoader>().CorvaneService;
    MainThreadDispatcher* dispatcher = corvane->Dispatcher();
    // Without a dispatcher this stays an empty function and is passed on as such. Otherwise it
    // captures the raw dispatcher pointer, so the dispatcher must outlive every use of the queue.
    FirebaseMessagingService::MainThreadQueue queue;
    if (dispatcher != nullptr)
        queue = [dispatcher](std::function<void()> action) { dispatcher->Enqueue(std::move(action)); };
    Service->Init(corvane->CurrentPlatform.isDevelopmentBuild, std::move(queue),
                  loaders.GetLoader<InitTrackingLoader>().Tracking);
    co_return;
}

InitSessionServiceLoader::InitSessionServiceLoader() = default;
InitSessionServiceLoader::~InitSessionServiceLoader() = default;

async::Task<void> InitSessionServiceLoader::Load(LoaderCollection& loaders) {
    FirebaseMessagingService* messaging = loaders.GetLoader<InitFirebaseMessagingLoader>().Service;
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    NotificationService* notifications = loaders.GetLoader<InitNotificationsLoader>().Service;
    IBackendUserData* userData = loaders.GetLoader<LocalBackendUserDataLoader>().UserData;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;

    service_ = std::make_shared<SessionsService>();
    Service = service_.get();
    // Init runs before the service is handed over below, so no update reaches it uninitialised.
    // CorvaneService fills two of the parameters, and the preferences and pause service are passed
    // as raw pointers that their loader keeps owning.
    Service->Init(appSystems.TimeService, appSystems.AppPausedService.get(), appSystems.CorvaneService, messaging,
                  appSystems.PlayerPrefs.get(), appSystems.CorvaneService, notifications, userData, tracking);
    // Both callbacks hold a share of the service, so it lives as long as they are kept, even if
    // this loader goes first. The raw pointer passed beside them does not keep it alive.
    std::shared_ptr<SessionsService> held = service_;
    appSystems.CorvaneService->SetSessionsService(
        Service, [held] { held->Update(); }, [held] { held->Deinit(); });
    co_return;
}

async::Task<void> CheckNotificationsPermissionsLoader::Load(LoaderCollection& loaders) {
    NotificationService* notifications = loaders.GetLoader<InitNotificationsLoader>().Service;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    AppPausedService* paused = loaders.GetLoader<CreateAppSystemsLoader>().AppPausedService.get();
    // Checked before the pause flag is raised, so leaving here cannot leave the flag set.
    if (notifications == nullptr) co_return;
    // The platform's dialog pauses the app; the sessions let that pause pass.
    if (paused) paused->IsCheckingNotificationPermissions = true;
    // Shared with the callback, which may answer after this coroutine has suspended or before
    // CheckPermission returns. TrySetResult ignores any answer after the first.
    auto answer = std::make_shared<async::CompletionSource<bool>>();
    notifications->CheckPermission([answer](bool granted) { answer->TrySetResult(granted); });
    const bool granted = co_await answer->Task();
    // Lowered before either way out below; left raised, it would make the sessions overlook later,
    // ordinary pauses too.
    if (paused) paused->IsCheckingNotificationPermissions = false;
    // Only a change is stored and reported: a stored false with a new true goes on, while false
    // and false ends here. The service still holds the old value at this point, so the comparison
    // must come before the update.
    if (granted == notifications->HasPermissions()) co_return;
    notifications->HasPermissions(granted);
    // The new answer is stored even when there is no tracking to report it to.
    if (tracking) MessagingTrackingExtension::TrackNotificationPermission(*tracking, granted);
}

}  // namespace corvane
