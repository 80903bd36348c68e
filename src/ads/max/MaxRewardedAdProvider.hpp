#pragma once

#include "ads/max/MaxFormatProvider.hpp"
#include "services/ads/IRewardedAdProvider.hpp"

namespace corvane {

// Rewarded videos over the mediation SDK: keeps the App flag RewardedVideoAvailable, shows as a task whose
// result says whether the reward arrived before the player closed the ad, retries failed loads.
class ICustomMaxRewardedAdAdapter;

class MaxRewardedAdProvider : public MaxFormatProvider, public IRewardedAdProvider {
public:
    MaxRewardedAdProvider(IAdsTrackingParameters& adsTrackingParameters, MaxTrackingService& trackingService,
                          std::string adUnitId, AppContext& appContext, MainThreadDispatcher* dispatcher,
                          IRandomService& random);

    void InitializeRewardedAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadRewardedAd() override;
    bool IsRewardedVideoReady() override;
    async::Task<bool> ShowRewardedVideo(const AdCallParameters& parameters) override;
    // The pre-bid asked for before every load (none by default).
    void CustomAdsAdapter(ICustomMaxRewardedAdAdapter* adapter) { _customAdsAdapter = adapter; }

private:
    void OnLoaded(const sdk::MaxAdInfo& info);
    void OnHidden(const sdk::MaxAdInfo& info);
    void OnLoadFailed(const sdk::MaxErrorInfo& error);
    void OnDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info);
    void OnRevenuePaid(const sdk::MaxAdInfo& info);

    bool _initialized = false;
    bool _receivedReward = false;
    ICustomMaxRewardedAdAdapter* _customAdsAdapter = nullptr;
};

}  // namespace corvane
