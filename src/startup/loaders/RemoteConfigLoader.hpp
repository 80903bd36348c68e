#pragma once

#include <memory>

#include "app/loading/Loader.hpp"

namespace corvane {

class ConfigLoader;
class Contexts;
class CreateAppSystemsLoader;
class FirebaseLoader;
class FirebaseRemoteConfigFetcher;
class FirebaseRemoteConfigService;
class InitTrackingLoader;
class InitializeAnalyticsLoader;

// Fetches the remote configuration, activates it and applies it to every configuration object; the
// loaders after it wait for the fetch to succeed or fail.
class RemoteConfigLoader : public LoaderBase<RemoteConfigLoader> {
public:
    using After =
        LoadAfter<ConfigLoader, FirebaseLoader, CreateAppSystemsLoader, InitTrackingLoader, InitializeAnalyticsLoader>;
    using Kind = LoaderKind<LoaderType::Async>;

    explicit RemoteConfigLoader(Contexts& contexts);
    ~RemoteConfigLoader() override;

    async::Task<void> Load(LoaderCollection& loaders) override;

    // Set during the load; lives for the run (its subscription attaches configuration objects made later).
    FirebaseRemoteConfigFetcher* Fetcher = nullptr;

private:
    Contexts& contexts_;
    std::unique_ptr<FirebaseRemoteConfigService> service_;
    std::unique_ptr<FirebaseRemoteConfigFetcher> fetcher_;
};

}  // namespace corvane
