#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class InitNotificationsLoader;
class InitSessionServiceLoader;
class InitTrackingLoader;

// Asks for the notification permission after the splash phase.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class CheckNotificationsPermissionsLoader : public LoaderBase<CheckNotificationsPermissionsLoader> {
public:
    using After =
        LoadAfter<InitSessionServiceLoader, InitNotificationsLoader, InitTrackingLoader, CreateAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
