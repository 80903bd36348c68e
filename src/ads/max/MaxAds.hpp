#pragma once

#include <memory>

#include "ads/max/CustomMaxAdapters.hpp"

namespace corvane {

class AppContext;
class Contexts;
class IAdsTrackingParameters;
class IAmazonConfig;
class IAppConfig;
class IRandomService;
class IServiceConfig;
class ITracking;
class MainThreadDispatcher;
class MaxAdProvider;
class MaxBannerAdProvider;
class MaxInterstitialProvider;
class MaxRewardedAdProvider;
class MaxTrackingService;

// The mediation providers of one run, over the service configuration's key, ad units and banner position.
class MaxAds {
public:
    MaxAds(IAdsTrackingParameters& trackingParameters, Contexts& contexts, MainThreadDispatcher* dispatcher,
           const IServiceConfig* serviceConfig, const IAmazonConfig* amazonConfig, const IAppConfig* appConfig,
           ITracking* firebaseTracking, IRandomService& random);
    ~MaxAds();

    MaxAdProvider& AdProvider() const { return *_adProvider; }
    MaxBannerAdProvider& Banner() const { return *_banner; }
    MaxInterstitialProvider& Interstitial() const { return *_interstitial; }
    MaxRewardedAdProvider& Rewarded() const { return *_rewarded; }
    MaxTrackingService& TrackingService() const { return *_trackingService; }
    // The pre-bid adapters; null when pre-bidding is off.
    const CustomMaxAdapters* CustomAdapters() const { return _customAdapters.get(); }

    // The pre-bid adapters of the configuration (the Android ids on Android, the iOS ones elsewhere), or
    // null when the configuration is missing or switches pre-bidding off.
    static std::unique_ptr<CustomMaxAdapters> CreateCustomAdapterInstances(const IAmazonConfig* amazonConfig,
                                                                           bool android,
                                                                           MainThreadDispatcher* dispatcher);

private:
    std::unique_ptr<MaxTrackingService> _trackingService;
    std::unique_ptr<MaxBannerAdProvider> _banner;
    std::unique_ptr<MaxInterstitialProvider> _interstitial;
    std::unique_ptr<MaxRewardedAdProvider> _rewarded;
    std::unique_ptr<MaxAdProvider> _adProvider;
    // Last, so that the adapters go first and no answer reaches a provider that is gone.
    std::unique_ptr<CustomMaxAdapters> _customAdapters;
};

}  // namespace corvane
