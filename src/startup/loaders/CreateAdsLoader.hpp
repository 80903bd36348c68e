#pragma once

#include <memory>
#include <string>

#include "app/loading/Loader.hpp"

namespace corvane {

class AdService;
class AdsRuntime;
class AddressablesLoader;
class ConfigLoader;
class CreateAppSystemsLoader;
class InitAppInstallLoader;
class InitFirstSessionLoader;
class InitTrackingLoader;
class LocalBackendUserDataLoader;

// Creates the ad service with its providers and format services and initialises it. The provider is the
// debug provider ("debug", shipped) or the mediation providers ("max"), chosen by the service
// configuration's AdProvider or by ProviderOverride (the command line).
class CreateAdsLoader : public LoaderBase<CreateAdsLoader> {
public:
    using After = LoadAfter<AddressablesLoader, InitFirstSessionLoader, ConfigLoader, InitAppInstallLoader,
                            CreateAppSystemsLoader, InitTrackingLoader, LocalBackendUserDataLoader>;
    using Kind = LoaderKind<LoaderType::AsyncAddressables>;

    async::Task<void> Load(LoaderCollection& loaders) override;

    // "debug" or "max"; empty: the configuration decides.
    static std::string& ProviderOverride();

    AdService* Service = nullptr;
    // What the service was built with (owned by the service).
    AdsRuntime* Runtime = nullptr;
    // The provider in use ("debug" or "max").
    std::string Provider;

private:
    // "ShowRewardedVideo", "ShowInterstitial" and "ToggleNoAds" (category "Ads").
    static void RegisterDebugOptions();
};

}  // namespace corvane
