#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class CreateAppSystemsLoader;
class InitTrackingLoader;
class InitializeAnalyticsLoader;
class RemoteConfigLoader;

// Reports the remote-configuration experiments.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class RemoteConfigABTestingLoader : public LoaderBase<RemoteConfigABTestingLoader> {
public:
    using After = LoadAfter<RemoteConfigLoader, InitializeAnalyticsLoader, InitTrackingLoader, CreateAppSystemsLoader>;

    RemoteConfigABTestingLoader() : LoaderBase("rc_ab_testing") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
