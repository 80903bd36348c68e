#include "ads/max/MaxAds.hpp"

#include "ads/max/MaxAdProvider.hpp"
#include "ads/max/MaxBannerAdProvider.hpp"
#include "ads/max/MaxInterstitialProvider.hpp"
#include "ads/max/MaxRewardedAdProvider.hpp"
#include "ads/max/MaxTrackingService.hpp"
#include "model/Contexts.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/config/IServiceConfig.hpp"

namespace corvane {

namespace {
// The stand-in SDK's fill time and the revenue of a shown ad (USD).
constexpr double StandInFillSeconds = 2.0;
constexpr double StandInShowRevenue = 0.002;
}  // namespace

MaxAds::MaxAds(IAdsTrackingParameters& trackingParameters, Contexts& contexts, MainThreadDispatcher* dispatcher,
               const IServiceConfig* serviceConfig, const IAmazonConfig* /*amazonConfig*/, const IAppConfig* appConfig,
               ITracking* firebaseTracking, IRandomService& random) {
    static const std::string none;
    const std::string& banner = serviceConfig ? serviceConfig->AndroidBannerAdUnitId() : none;
    const std::string& interstitial = serviceConfig ? serviceConfig->AndroidInterstitialAdUnitId() : none;
    const std::string& rewarded = serviceConfig ? serviceConfig->AndroidRewardedAdUnitId() : none;
    AppContext& app = *contexts.app;
    sdk::MaxSdk::Instance().Simulate(StandInFillSeconds, StandInShowRevenue);
    _trackingService = std::make_unique<MaxTrackingService>(firebaseTracking, trackingParameters);
    _banner =
        std::make_unique<MaxBannerAdProvider>(trackingParameters, *_trackingService, banner, app,
                                              serviceConfig ? serviceConfig->BannerPosition() : 1, dispatcher, random);
    _interstitial = std::make_unique<MaxInterstitialProvider>(trackingParameters, *_trackingService, interstitial, app,
                                                              dispatcher, random);
    _rewarded = std::make_unique<MaxRewardedAdProvider>(trackingParameters, *_trackingService, rewarded, app,
                                                        dispatcher, random);
    _adProvider = std::make_unique<MaxAdProvider>(
        serviceConfig ? serviceConfig->MaxSdkKey() : none, *_banner, *_interstitial, *_rewarded,
        appConfig && appConfig->ShouldForcePreloadInterstitialAds(), dispatcher);
}

MaxAds::~MaxAds() = default;

}  // namespace corvane
