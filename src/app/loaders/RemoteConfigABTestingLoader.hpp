#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class InitTrackingLoader;
class InitializeAnalyticsLoader;
class RemoteConfigLoader;

// Reports the remote-configuration experiments that started or ended since the last run.
class RemoteConfigABTestingLoader : public LoaderBase<RemoteConfigABTestingLoader> {
public:
    using After = LoadAfter<RemoteConfigLoader, InitializeAnalyticsLoader, InitTrackingLoader, CreateAppSystemsLoader>;

    RemoteConfigABTestingLoader() : LoaderBase("rc_ab_testing") {}

    async::Task<void> Load(LoaderCollection& loaders) override;
};

}  // namespace corvane
