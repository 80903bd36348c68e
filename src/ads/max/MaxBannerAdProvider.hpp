#pragma once

#include "ads/max/MaxFormatProvider.hpp"
#include "services/ads/IBannerAdProvider.hpp"

namespace corvane {
class ICustomMaxBannerAdsAdapter;
}

namespace corvane {

// The one banner over the mediation SDK: created at initialisation, shown and hidden by the banner service,
// destroyed and created again; a loaded banner asks the ad service to show it (only while a game is active
// and ads are not disabled).
class MaxBannerAdProvider : public MaxFormatProvider, public IBannerAdProvider {
public:
    MaxBannerAdProvider(IAdsTrackingParameters& adsTrackingParameters, MaxTrackingService& trackingService,
                        std::string adUnitId, AppContext& appContext, int bannerPosition,
                        MainThreadDispatcher* dispatcher, IRandomService& random);

    void InitializeBannerAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(engine::Color color) override;
    void DestroyBanner() override;

    bool IsBannerShown() const { return _bannerShown; }
    bool IsBannerCreated() const { return _isBannerCreated; }
    // The pre-bid asked for before the banner is created (none by default).
    void CustomAdsAdapter(ICustomMaxBannerAdsAdapter* adapter) { _customAdsAdapter = adapter; }

private:
    // With `preBid` and a pre-bid adapter, the bid is asked for too, and its answer, whatever it is, creates
    // the banner again (then with the bid attached).
    void CreateAndLoad(bool preBid);

    sdk::MaxBannerPosition _bannerPosition;
    bool _initialized = false;
    bool _bannerShown = false;
    bool _isBannerCreated = false;
    ICustomMaxBannerAdsAdapter* _customAdsAdapter = nullptr;
};

}  // namespace corvane
