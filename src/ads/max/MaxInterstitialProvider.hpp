#pragma once

#include "ads/max/MaxFormatProvider.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"

namespace corvane {
class ICustomMaxInterstitialAdAdapter;
}

namespace corvane {

// Interstitials over the mediation SDK: loads with a fresh funnel id, retries failed loads, shows as a task
// that completes when the ad is closed (false when it failed to display) and reports each step.
class MaxInterstitialProvider : public MaxFormatProvider, public IInterstitialAdProvider {
public:
    MaxInterstitialProvider(IAdsTrackingParameters& adsTrackingParameters, MaxTrackingService& trackingService,
                            std::string adUnitId, AppContext& appContext, MainThreadDispatcher* dispatcher,
                            IRandomService& random);

    void InitializeInterstitialAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    async::Task<bool> ShowInterstitial(const AdCallParameters& parameters) override;
    // The pre-bid asked for before every load (none by default).
    void CustomAdsAdapter(ICustomMaxInterstitialAdAdapter* adapter) { _customAdsAdapter = adapter; }

private:
    void OnLoaded(const sdk::MaxAdInfo& info);
    void OnDisplayed(const sdk::MaxAdInfo& info);
    void OnClicked(const sdk::MaxAdInfo& info);
    void OnHidden(const sdk::MaxAdInfo& info);
    void OnLoadFailed(const sdk::MaxErrorInfo& error);
    void OnDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info);
    void OnRevenuePaid(const sdk::MaxAdInfo& info);
    void ScheduleReload();

    bool _initialized = false;
    ICustomMaxInterstitialAdAdapter* _customAdsAdapter = nullptr;
};

}  // namespace corvane
