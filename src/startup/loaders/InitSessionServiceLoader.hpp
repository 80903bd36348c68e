/*
 * Declares the step that owns the session service. It is ordered after the messaging,
 * notification, configuration, tracking, app systems and user data loaders.
 */
#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class CreateAppSystemsLoader;
class InitFirebaseMessagingLoader;
class InitNotificationsLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;
class SessionsService;

// Creates the session service, restores its counters and starts the first session.
class InitSessionServiceLoader : public LoaderBase<InitSessionServiceLoader> {
public:
    using After = LoadAfter<InitFirebaseMessagingLoader, ConfigLoader, InitTrackingLoader, CreateAppSystemsLoader,
                            InitNotificationsLoader, LocalBackendUserDataLoader>;

    InitSessionServiceLoader();
    ~InitSessionServiceLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    // A plain pointer that does not keep the service alive; ownership lies in service_.
    SessionsService* Service = nullptr;

private:
    // Shared ownership, so the service cannot be destroyed while this loader still holds it.
    std::shared_ptr<SessionsService> service_;
};

}  // namespace corvane
