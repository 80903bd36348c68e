/*
 * Builds the remote configuration service and the fetcher that works on it, then runs the fetch.
 * Both objects are made and published before Firebase's state is checked, so a failed Firebase
 * start skips only the download. The configuration, Firebase and tracking results come from
 * earlier loaders.
 */
#include "startup/loaders/RemoteConfigLoader.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/Application.hpp"
#include "model/Contexts.hpp"
#include "remoteconfig/FirebaseRemoteConfigFetcher.hpp"
#include "remoteconfig/FirebaseRemoteConfigService.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

RemoteConfigLoader::RemoteConfigLoader(Contexts& contexts)
    : LoaderBase("download_remote_config"), contexts_(contexts) {}

// Defined here because the header only forward-declares the service and the fetcher, and their
// unique_ptr members need the full types to delete them.
RemoteConfigLoader::~RemoteConfigLoader() = default;

async::Task<void> RemoteConfigLoader::Load(LoaderCollection& loaders) {
    ConfigContext* configs = loaders.GetLoader<ConfigLoader>().Configs;
    const bool firebaseInitialized = loaders.GetLoader<FirebaseLoader>().IsFirebaseInitialized;
    ITracking* tracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    ConfigContext& config = configs ? *configs : *contexts_.config;
    // False when there is no app configuration or its value is null, so a missing configuration
    // turns remote values off.
    const bool useRemoteConfig = config.hasAppConfig() && config.app() && config.app()->UseRemoteConfig();

    auto& sdkInstance = sdk::FirebaseRemoteConfig::DefaultInstance();
    service_ = std::make_unique<FirebaseRemoteConfigService>(contexts_, sdkInstance, tracking);
    // The fetcher refers to the service, so the service is made first; as the later member, the
    // fetcher is also destroyed first.
    fetcher_ =
        std::make_unique<FirebaseRemoteConfigFetcher>(*service_, engine::Application::isEditor(), useRemoteConfig);
    Fetcher = fetcher_.get();

    service_->UpdateRemoteConfigsComponent(useRemoteConfig);

    if (!firebaseInitialized) {
        LibraryLogger::For<RemoteConfigLoader>().Error(
            "Could not initialize Firebase Remote Config due to failed Firebase initialization");
        co_return;
    }
    co_await fetcher_->InitRemoteConfig(config);
    co_await fetcher_->LoadRemoteConfig(sdkInstance.DefaultCacheExpiration());
}

}  // namespace corvane
