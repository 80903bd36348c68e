/*
 * Assembles the ad objects for one run and hands them to the ad service. Create checks its inputs,
 * picks the real or the debug provider, builds the adapters and format services on top of it, and
 * then passes ownership and the finished parts to the service. The objects refer to one another by
 * reference or raw pointer, so the construction order matters and the runtime has to stay alive
 * while the service uses them. A process-wide pointer lets other code find the latest runtime, and
 * Summary reports its counts.
 */
#include "ads/AdsRuntime.hpp"

#include <stdexcept>

#include "sdk/ads/MaxSdk.hpp"

#include "ads/AdsContextsAdapter.hpp"
#include "ads/AdsTrackingContextAdapter.hpp"
#include "ads/AdsUiActions.hpp"
#include "ads/DebugAdProvider.hpp"
#include "ads/max/MaxAdProvider.hpp"
#include "ads/max/MaxAds.hpp"
#include "ads/max/MaxBannerAdProvider.hpp"
#include "ads/max/MaxInterstitialProvider.hpp"
#include "ads/max/MaxRewardedAdProvider.hpp"
#include "app/AppPausedService.hpp"
#include "services/ads/BannerAdsService.hpp"
#include "services/ads/DefaultAdsDisabledStrategy.hpp"
#include "services/ads/IAdsConsentService.hpp"
#include "services/ads/SummingAggregatedAdRevenueService.hpp"
#include "services/ads/InterstitialAdsService.hpp"
#include "services/ads/RewardedVideoAdsService.hpp"
#include "services/appconfig/ScriptableWaterfallSegmentationConfig.hpp"

namespace corvane {

namespace {
// Returns a reference to the pointer, so the callers below can both read and replace it; it starts
// as null.
AdsRuntime*& CurrentRuntime() {
    static AdsRuntime* current = nullptr;
    return current;
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// its unique_ptr members hold. Deleting them needs the full definitions, so the includes above are
// required even where a type is not named below.
AdsRuntime::AdsRuntime() = default;

AdsRuntime::~AdsRuntime() {
    // A newer runtime may already have taken the slot. If B is created while A still exists,
    // destroying A leaves the pointer on B.
    if (CurrentRuntime() == this) CurrentRuntime() = nullptr;
}

AdsRuntime* AdsRuntime::Current() { return CurrentRuntime(); }

std::string AdsRuntime::Summary() const {
    int loads = 0, shows = 0;
    bool started = Service != nullptr && Service->IsStarted();
    if (Debug) {
        loads = Debug->Loads();
        shows = Debug->Shows();
    } else if (Max) {
        loads = sdk::MaxSdk::Instance().Loads();
        shows = sdk::MaxSdk::Instance().Shows();
        // With the max provider both the service and the provider must have started; the debug
        // provider has no such second condition.
        started = started && Max->AdProvider().IsStarted();
    }
    return std::string(started ? "sdk started" : "sdk not started") + ", " + std::to_string(loads) + " loads, " +
           std::to_string(shows) + " shows";
}

AdsRuntime& AdsRuntime::Create(AdService& service, Inputs inputs) {
    // Checked before anything is built, so a failed call leaves the service and the current
    // runtime untouched. The dispatcher, paused service, waterfall and provider configurations are
    // not checked here and may be null.
    if (!inputs.contexts || !inputs.playerPrefs || !inputs.userData || !inputs.firstSession || !inputs.timeService ||
        !inputs.appConfig || !inputs.random)
        throw std::invalid_argument("AdsRuntime::Create: a collaborator is missing");
    auto owned = std::make_shared<AdsRuntime>();
    AdsRuntime& runtime = *owned;
    runtime.Service = &service;
    // The runtime holds a share because the UI actions and the service's Init receive plain
    // pointers into this object.
    runtime._pausedService = inputs.pausedService;
    Contexts& contexts = *inputs.contexts;

    runtime.TrackingParameters = std::make_unique<AdsTrackingContextAdapter>(contexts, *inputs.appConfig, service);
    runtime.UiActions = std::make_unique<AdsUiActions>(contexts, inputs.pausedService.get());
    // The match is exact: any other text, including "MAX" or an empty string, selects the debug
    // provider.
    if (inputs.provider == "max") {
        runtime.ProviderName = "max";
        runtime.Max =
            std::make_unique<MaxAds>(*runtime.TrackingParameters, contexts, inputs.dispatcher, inputs.serviceConfig,
                                     inputs.amazonConfig, inputs.appConfig, inputs.firebaseTracking, *inputs.random);
        runtime.AdProvider = &runtime.Max->AdProvider();
        runtime.BannerProvider = &runtime.Max->Banner();
        runtime.InterstitialProvider = &runtime.Max->Interstitial();
        runtime.RewardedProvider = &runtime.Max->Rewarded();
    } else {
        runtime.ProviderName = "debug";
        runtime.Debug = std::make_unique<DebugAdProvider>(*runtime.TrackingParameters, contexts);
        // One debug object fills the four provider roles, so its load and show counters cover the
        // formats together.
        runtime.AdProvider = runtime.Debug.get();
        runtime.BannerProvider = runtime.Debug.get();
        runtime.InterstitialProvider = runtime.Debug.get();
        runtime.RewardedProvider = runtime.Debug.get();
    }
    runtime.ContextsAdapter =
        std::make_unique<AdsContextsAdapter>(contexts, service, *inputs.firstSession, inputs.dispatcher);
    runtime.Banner = std::make_unique<BannerAdsService>(*runtime.ContextsAdapter, *runtime.BannerProvider);
    runtime.Interstitial = std::make_unique<InterstitialAdsService>(
        *runtime.ContextsAdapter, *runtime.InterstitialProvider, *runtime.UiActions, *inputs.timeService);
    runtime.Rewarded = std::make_unique<RewardedVideoAdsService>(*runtime.ContextsAdapter, *runtime.RewardedProvider,
                                                                 *runtime.UiActions, *inputs.timeService);
    // A waterfall from the caller stays the caller's property; the default one is stored in the
    // runtime so that the pointer given to Init stays valid.
    IWaterfallSegmentationConfig* waterfall = inputs.waterfall;
    if (!waterfall) {
        runtime.Waterfall = std::make_unique<ScriptableWaterfallSegmentationConfig>();
        waterfall = runtime.Waterfall.get();
    }

    // The pointer and the ownership are set before Init, so code that runs during Init already
    // finds this runtime through Current.
    CurrentRuntime() = &runtime;
    service.Own(owned);
    service.Init(contexts, *inputs.playerPrefs, *inputs.userData, *runtime.AdProvider, *runtime.Banner,
                 *runtime.Interstitial, *runtime.Rewarded, *inputs.firstSession,
                 inputs.pausedService ? &inputs.pausedService->PauseChanged : nullptr, *inputs.timeService,
                 *inputs.appConfig, waterfall, *inputs.random, inputs.installDate, std::move(inputs.region));
    return runtime;
}

}  // namespace corvane
