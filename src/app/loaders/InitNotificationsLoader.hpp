#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class NotificationService;

// Initialises the local notifications with the preferences store and hands the service on.
class InitNotificationsLoader : public LoaderBase<InitNotificationsLoader> {
public:
    using After = LoadAfter<CreateAppSystemsLoader>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    NotificationService* Service = nullptr;
};

}  // namespace corvane
