/*
 * Collects the services and configuration produced by earlier start-up steps into one set of
 * inputs, builds the ad runtime from it and publishes the result for other steps. The ad service
 * is a singleton, so this loader only points to it. A provider override has to be set before Load
 * runs, because it is read once, while the inputs are filled. The debug actions are added last,
 * when the service they act on has its runtime.
 */
#include "startup/loaders/CreateAdsLoader.hpp"

#include "services/locale/LocaleService.hpp"
#include "ads/AdRequests.hpp"
#include "ads/AdsPrefabs.hpp"
#include "engine/Console.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "ads/AdsRuntime.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/appconfig/ScriptableWaterfallSegmentationConfig.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/time/TimeService.hpp"
#include "startup/loaders/AllLoaders.hpp"

namespace corvane {

// Returns a reference, so callers assign to it directly. The reset empties the string in place,
// while the flag stays set and keeps the reset from being registered twice.
std::string& CreateAdsLoader::ProviderOverride() {
    static std::string value;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticReset::Register("CreateAdsLoader.ProviderOverride", [] { ProviderOverride().clear(); });
    }
    return value;
}

void CreateAdsLoader::RegisterDebugOptions() {
    // The ad flows no screen offers yet, for a person in the window and for scripted runs.
    auto& registry = DebugOptionsRegistry::Instance();
    registry.AddAction("ShowRewardedVideo", "Ads", 0,
                       [] { AdRequests::Rewarded(AdCallParameters("debug", "ShowRewardedVideo"), nullptr); });
    registry.AddAction("ShowInterstitial", "Ads", 1,
                       [] { AdRequests::Interstitial(AdCallParameters("debug", "ShowInterstitial"), nullptr, true); });
    registry.AddAction("ToggleNoAds", "Ads", 2, [] {
        AdService& ads = AdService::Instance();
        ads.AdsDisabled(!ads.AdsDisabled());
        // Reads the flag back after the change, so the log shows the state the service really
        // took.
        engine::Console::Log(std::string("Corvane: ads ") + (ads.AdsDisabled() ? "disabled" : "enabled"));
    });
}

async::Task<void> CreateAdsLoader::Load(LoaderCollection& loaders) {
    auto& created = loaders.GetLoader<CreateAppSystemsLoader>();
    ConfigContext& configs = *loaders.GetLoader<ConfigLoader>().Configs;
    Contexts& contexts = Contexts::sharedInstance();

    AdsRuntime::Inputs inputs;
    inputs.contexts = &contexts;
    inputs.playerPrefs = created.PlayerPrefs.get();
    inputs.userData = loaders.GetLoader<LocalBackendUserDataLoader>().UserData;
    inputs.firstSession = loaders.GetLoader<InitFirstSessionLoader>().Service;
    inputs.pausedService = created.AppPausedService;
    inputs.timeService = created.TimeService;
    // An absent configuration is passed on as null, here and for the service and Amazon
    // configurations below, so that the accessor is not called on a missing entry.
    inputs.appConfig = configs.hasAppConfig() ? configs.app() : nullptr;
    // Index 0 is the App generator of the tuple.
    inputs.random = std::get<0>(created.RandomServices).get();
    inputs.dispatcher = created.Dispatcher();
    inputs.installDate = loaders.GetLoader<InitAppInstallLoader>().AppInstall;
    inputs.serviceConfig = configs.hasServiceConfig() ? configs.service() : nullptr;
    inputs.amazonConfig = configs.hasAmazonConfig() ? configs.amazon() : nullptr;
    inputs.firebaseTracking = loaders.GetLoader<InitTrackingLoader>().Tracking;
    // Passed as a function because this step does not wait for LocaleServiceLoader, so the region
    // may still be unknown here.
    inputs.region = loaders.GetLoader<LocaleServiceLoader>().RegionSource();
    // The override wins over the configuration, and "debug" is the last resort. An override of
    // "max" beats a configured "debug"; with neither an override nor a service configuration, the
    // result is "debug".
    inputs.provider = !ProviderOverride().empty() ? ProviderOverride()
                      : inputs.serviceConfig      ? inputs.serviceConfig->AdProvider()
                                                  : std::string("debug");

    AdsPrefabs::Register();
    AdService& service = AdService::Instance();
    Service = &service;
    // The inputs are moved from here on and must not be read again; Provider is therefore taken
    // from the runtime.
    AdsRuntime& runtime = AdsRuntime::Create(service, std::move(inputs));
    Runtime = &runtime;
    Provider = runtime.ProviderName;
    // A waterfall configuration already in the context is kept. Otherwise the context gets a plain
    // pointer to the runtime's own, which must stay alive while it is used.
    if (!configs.hasWaterfallSegmentationConfig() && runtime.Waterfall)
        configs.SetWaterfallSegmentationConfig(runtime.Waterfall.get());
    if (created.CorvaneService) created.CorvaneService->SetAdService(&service, [&service] { service.Deinit(); });
    RegisterDebugOptions();
    co_return;
}

}  // namespace corvane
