#pragma once

#include "ads/max/MaxFormatProvider.hpp"
#include "services/ads/IBannerAdProvider.hpp"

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

private:
    void CreateAndLoad();

    sdk::MaxBannerPosition _bannerPosition;
    bool _initialized = false;
    bool _bannerShown = false;
    bool _isBannerCreated = false;
};

}  // namespace corvane
