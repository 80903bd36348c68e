#pragma once

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class CreateAppSystemsLoader;
class FirebaseLoader;
class InitTrackingLoader;
class InitializeAnalyticsLoader;

// Downloads and applies the remote configuration.
// Its service is not built yet: the step finishes at once, keeping its place in the start-up order.
class RemoteConfigLoader : public LoaderBase<RemoteConfigLoader> {
public:
    using After = LoadAfter<ConfigLoader, FirebaseLoader, CreateAppSystemsLoader, InitTrackingLoader, InitializeAnalyticsLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    RemoteConfigLoader() : LoaderBase("download_remote_config") {}

    async::Task<void> Load(LoaderCollection&) override { co_return; }
};

}  // namespace corvane
