#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class CreateAppSystemsLoader;
class InitFirebaseMessagingLoader;
class InitNotificationsLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;

// Creates the session service and starts the first session.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class InitSessionServiceLoader : public LoaderBase<InitSessionServiceLoader> {
public:
    using After = LoadAfter<InitFirebaseMessagingLoader, ConfigLoader, InitTrackingLoader, CreateAppSystemsLoader, InitNotificationsLoader, LocalBackendUserDataLoader>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
