#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.hpp"
#include "services/ads/AdService.hpp"

namespace corvane {

class AdsContextsAdapter;
class AdsTrackingContextAdapter;
class AdsUiActions;
class AppPausedService;
class BannerAdsService;
class DebugAdProvider;
class DefaultAdsDisabledStrategy;
class IAdsConsentService;
class IAmazonConfig;
class IServiceConfig;
class SummingAggregatedAdRevenueService;
class IAdProvider;
class IBannerAdProvider;
class IInterstitialAdProvider;
class IRewardedAdProvider;
class InterstitialAdsService;
class MainThreadDispatcher;
class MaxAds;
class RewardedVideoAdsService;
class ScriptableWaterfallSegmentationConfig;

// The objects behind the ad service of one run, built in the order the ads start-up step builds them and
// owned by the service once it is initialised.
class AdsRuntime {
public:
    struct Inputs {
        Contexts* contexts = nullptr;
        IPlayerPrefs* playerPrefs = nullptr;
        IBackendUserData* userData = nullptr;
        IFirstSessionService* firstSession = nullptr;
        std::shared_ptr<AppPausedService> pausedService;
        ITimeService* timeService = nullptr;
        IAppConfig* appConfig = nullptr;
        IRandomService* random = nullptr;
        MainThreadDispatcher* dispatcher = nullptr;
        engine::DateTime installDate{};
        IWaterfallSegmentationConfig* waterfall = nullptr;  // none: the shipped settings
        AdService::RegionProvider region;
        std::string provider = "debug";  // "debug" or "max"
        // For "max": the SDK key, the ad unit ids, the banner position and the pre-bid configuration.
        const IServiceConfig* serviceConfig = nullptr;
        const IAmazonConfig* amazonConfig = nullptr;
        ITracking* firebaseTracking = nullptr;
    };

    AdsRuntime();
    ~AdsRuntime();

    // Builds the providers, adapters and format services over `inputs` and initialises `service` with them;
    // the service then owns the runtime. Returns the runtime (owned by the service).
    static AdsRuntime& Create(AdService& service, Inputs inputs);
    // The runtime of the service in use, or null.
    static AdsRuntime* Current();
    // "sdk started|not started, N loads, M shows": what the ads did in this run.
    std::string Summary() const;

    AdService* Service = nullptr;
    std::string ProviderName;
    std::unique_ptr<AdsTrackingContextAdapter> TrackingParameters;
    std::unique_ptr<AdsUiActions> UiActions;
    std::unique_ptr<DebugAdProvider> Debug;
    std::unique_ptr<MaxAds> Max;
    IAdProvider* AdProvider = nullptr;
    IBannerAdProvider* BannerProvider = nullptr;
    IInterstitialAdProvider* InterstitialProvider = nullptr;
    IRewardedAdProvider* RewardedProvider = nullptr;
    std::unique_ptr<AdsContextsAdapter> ContextsAdapter;
    std::unique_ptr<BannerAdsService> Banner;
    std::unique_ptr<InterstitialAdsService> Interstitial;
    std::unique_ptr<RewardedVideoAdsService> Rewarded;
    std::unique_ptr<ScriptableWaterfallSegmentationConfig> Waterfall;
    std::unique_ptr<DefaultAdsDisabledStrategy> Strategy;
    // Used until the analytics side publishes its aggregated-revenue service: adds up what it is given.
    std::unique_ptr<SummingAggregatedAdRevenueService> AggregatedRevenue;
    // Used until the tracking-consent alert exists: every ad may go ahead at once.
    std::unique_ptr<IAdsConsentService> ConsentService;

private:
    std::shared_ptr<AppPausedService> _pausedService;
};

}  // namespace corvane
