// The loaders that create the notification, push-messaging and session services.
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "app/loaders/AllLoaders.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "services/messaging/FirebaseMessagingService.hpp"
#include "services/notifications/NotificationService.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/time/TimeService.hpp"
#include "sessions/SessionsService.hpp"

namespace corvane {

async::Task<void> InitNotificationsLoader::Load(LoaderCollection& loaders) {
    // This loader only points at the shared instance and does not own it.
    Service = &NotificationService::Instance();
    Service->Init(loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs.get());
    co_return;
}

// Defined here, where the service's header is included, because destroying the owning pointer
// needs the complete type.
InitFirebaseMessagingLoader::InitFirebaseMessagingLoader() = default;
InitFirebaseMessagingLoader::~InitFirebaseMessagingLoader() = default;

async::Task<void> InitFirebaseMessagingLoader::Load(LoaderCollection& loaders) {
    // service_ owns the object, while Service is the plain pointer other loaders read.
    service_ = std::make_unique<FirebaseMessagingService>();
    Service = service_.get();
    corvane::CorvaneService* corvane = loaders.GetLoader<CreateAppSystemsLoader>().CorvaneService;
    Service->Init(corvane->CurrentPlatform.isDevelopmentBuild, corvane->Dispatcher(),
                  loaders.GetLoader<InitTrackingLoader>().Tracking);
    co_return;
}

InitSessionServiceLoader::InitSessionServiceLoader() = default;
InitSessionServiceLoader::~InitSessionServiceLoader() = default;

async::Task<void> InitSessionServiceLoader::Load(LoaderCollection& loaders) {
    // Each of these loaders must be registered, or GetLoader throws, and must have run already,
    // since their pointers are filled in by their own loads.
    FirebaseMessagingService* messaging = loaders.GetLoader<InitFirebaseMessagingLoader>().Service;
    auto& appSystems = loaders.GetLoader<CreateAppSystemsLoader>();
    NotificationService* notifications = loaders.GetLoader<InitNotificationsLoader>().Service;
    IBackendUserData* userData = loaders.GetLoader<LocalBackendUserDataLoader>().UserData;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;

    service_ = std::make_shared<SessionsService>();
    Service = service_.get();
    // CorvaneService is passed twice, filling two separate parameters. Init runs before the
    // registration below, so the update callback is not handed out for an uninitialised service.
    Service->Init(appSystems.TimeService, appSystems.AppPausedService.get(), appSystems.CorvaneService, messaging,
                  appSystems.PlayerPrefs.get(), appSystems.CorvaneService, notifications, userData, tracking);
    // The callbacks capture this local copy by value and so share ownership: the service outlives
    // this loader for as long as either callback is kept. Using service_ inside them would capture
    // the loader's address instead.
    std::shared_ptr<SessionsService> held = service_;
    appSystems.CorvaneService->SetSessionsService(
        Service, [held] { held->Update(); }, [held] { held->Deinit(); });
    co_return;
}

}  // namespace corvane
