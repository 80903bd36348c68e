#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class InitNotificationsLoader;
class InitSessionServiceLoader;
class InitTrackingLoader;

// Asks for the notification permission after the splash phase; an answer that differs from the stored one
// is stored and reported ("notification_permission").
class CheckNotificationsPermissionsLoader : public LoaderBase<CheckNotificationsPermissionsLoader> {
public:
    using After =
        LoadAfter<InitSessionServiceLoader, InitNotificationsLoader, InitTrackingLoader, CreateAppSystemsLoader>;
    using Kind = LoaderKind<LoaderType::UI>;

    CheckNotificationsPermissionsLoader() = default;

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
