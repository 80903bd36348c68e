/*
 * Wires up the mediation ad stack for one run and keeps it alive. The constructor turns the
 * configurations into ids and settings, then builds from the bottom up: the tracking service, the
 * three format providers that hold a reference to it, and the ad provider that holds references to
 * all three. Pre-bid adapters come last and are lent to the providers as raw pointers, while this
 * object keeps the ownership. Each of the three configurations may be null and then gives way to a
 * default, but the app context must exist because it is dereferenced unchecked.
 */
#include "ads/max/MaxAds.hpp"

#include "ads/max/MaxAdProvider.hpp"
#include "ads/max/MaxAmazonAdsAdapter.hpp"
#include "ads/max/MaxAmazonBannerAdapter.hpp"
#include "ads/max/MaxAmazonInterstitialAdapter.hpp"
#include "ads/max/MaxAmazonRewardedAdapter.hpp"
#include "ads/max/MaxBannerAdProvider.hpp"
#include "ads/max/MaxInterstitialProvider.hpp"
#include "ads/max/MaxRewardedAdProvider.hpp"
#include "ads/max/MaxTrackingService.hpp"
#include "model/Contexts.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "services/config/IAmazonAdsDeviceConfigurations.hpp"
#include "services/config/IAmazonConfig.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/config/IServiceConfig.hpp"

namespace corvane {

namespace {
// The stand-in SDK's fill time and the revenue of a shown ad (USD).
constexpr double StandInFillSeconds = 2.0;
constexpr double StandInShowRevenue = 0.002;
}  // namespace

MaxAds::MaxAds(IAdsTrackingParameters& trackingParameters, Contexts& contexts, MainThreadDispatcher* dispatcher,
               const IServiceConfig* serviceConfig, const IAmazonConfig* amazonConfig, const IAppConfig* appConfig,
               ITracking* firebaseTracking, IRandomService& random) {
    // Static, so the references below stay valid when there is no service configuration; every id
    // then refers to this one string.
    static const std::string none;
    const std::string& banner = serviceConfig ? serviceConfig->AndroidBannerAdUnitId() : none;
    const std::string& interstitial = serviceConfig ? serviceConfig->AndroidInterstitialAdUnitId() : none;
    const std::string& rewarded = serviceConfig ? serviceConfig->AndroidRewardedAdUnitId() : none;
    AppContext& app = *contexts.app;
    sdk::MaxSdk::Instance().Simulate(StandInFillSeconds, StandInShowRevenue);
    _trackingService = std::make_unique<MaxTrackingService>(firebaseTracking, trackingParameters);
    // Without a service configuration the position is 1, which the banner provider maps to the
    // bottom centre; only 0 means the top.
    _banner =
        std::make_unique<MaxBannerAdProvider>(trackingParameters, *_trackingService, banner, app,
                                              serviceConfig ? serviceConfig->BannerPosition() : 1, dispatcher, random);
    _interstitial = std::make_unique<MaxInterstitialProvider>(trackingParameters, *_trackingService, interstitial, app,
                                                              dispatcher, random);
    _rewarded = std::make_unique<MaxRewardedAdProvider>(trackingParameters, *_trackingService, rewarded, app,
                                                        dispatcher, random);
    // A missing app configuration counts as no forced preload. The three providers must exist by
    // now, since they are dereferenced here.
    _adProvider = std::make_unique<MaxAdProvider>(
        serviceConfig ? serviceConfig->MaxSdkKey() : none, *_banner, *_interstitial, *_rewarded,
        appConfig && appConfig->ShouldForcePreloadInterstitialAds(), dispatcher);
    // The ad units are the Android ones: so are the pre-bid ids.
    _customAdapters = CreateCustomAdapterInstances(amazonConfig, true, dispatcher);
    // With pre-bidding off nothing is attached, so the banner provider keeps its null adapter and
    // creates banners without asking for a bid.
    if (_customAdapters) {
        _adProvider->CustomAdsAdapter(_customAdapters->MaxAdsAdapter.get());
        _banner->CustomAdsAdapter(_customAdapters->BannerAdsProvider.get());
        _interstitial->CustomAdsAdapter(_customAdapters->InterstitialAdAdapter.get());
        _rewarded->CustomAdsAdapter(_customAdapters->RewardedAdAdapter.get());
    }
}

// The switch and the banner size come from `amazonConfig` itself, the ids from a second interface
// that the same object may also implement.
std::unique_ptr<CustomMaxAdapters> MaxAds::CreateCustomAdapterInstances(const IAmazonConfig* amazonConfig, bool android,
                                                                        MainThreadDispatcher* dispatcher) {
    if (amazonConfig == nullptr || !amazonConfig->IsAmazonAdsEnabled()) return nullptr;
    // The configuration asset gives the ids beside the switch and the banner size.
    const auto* devices = dynamic_cast<const IAmazonAdsDeviceConfigurations*>(amazonConfig);
    // Serves a configuration that lacks the device interface: the adapters are still made, with
    // default ids, rather than pre-bidding being turned off. Static, because `ids` is only a
    // reference to it.
    static const AmazonAdsDeviceConfiguration none;
    const AmazonAdsDeviceConfiguration& ids = devices == nullptr ? none
                                              : android          ? devices->AndroidConfiguration()
                                                                 : devices->iOSConfiguration();
    auto adapters = std::make_unique<CustomMaxAdapters>();
    adapters->MaxAdsAdapter = std::make_unique<MaxAmazonAdsAdapter>(ids.AppID);
    adapters->BannerAdsProvider = std::make_unique<MaxAmazonBannerAdapter>(
        ids.BannerSlotUuid, std::make_pair(amazonConfig->BannerWidth(), amazonConfig->BannerHeight()), dispatcher);
    adapters->InterstitialAdAdapter =
        std::make_unique<MaxAmazonInterstitialAdapter>(ids.VideoInterstitialSlotUuid, dispatcher);
    adapters->RewardedAdAdapter = std::make_unique<MaxAmazonRewardedAdapter>(ids.RewardedVideoSlotUuid, dispatcher);
    return adapters;
}

// Defined here because the header only forward-declares the providers, and `unique_ptr` needs
// their complete types to delete them.
MaxAds::~MaxAds() = default;

}  // namespace corvane
