#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/revenue/AggregatedRevenueData.hpp"

namespace corvane {

class ICurrencyExchangeService;
class IBackendUserData;
class IPlayerPrefs;
class IServiceConfig;
class ITracking;

// Adds up the revenue of paid ad impressions and of purchases per marketing channel (Facebook, TikTok,
// Snapchat) and sends a channel's event each time its sum reaches the channel's threshold: the first
// threshold for the first event, the repeat threshold for every later one. After an event the channel's sums
// start again from 0 and its event number goes up by 1, also when the hub drops the event for want of
// consent. Sums and event numbers persist in the user data; purchase amounts waiting for a currency converter
// in the device preferences.
class AggregatedRevenueService {
public:
    // The channel event operations (the ad tracking's channel events by default).
    using ChannelEvent = std::function<void(ITracking&, const IServiceConfig&, float revenue, float adRevenue,
                                            float iapRevenue, float percentile, float thresholdInitial,
                                            float thresholdRepeat, int32_t eventNumber, const std::string& source)>;

    AggregatedRevenueService(IBackendUserData& userData, IPlayerPrefs& playerPrefs, const IServiceConfig& config,
                             ITracking& tracking, std::optional<AggregatedRevenueData> data);

    // US dollars of one paid ad impression; 0 is ignored.
    void AddAggregatedAdRevenue(float revenue);
    // US dollars of purchases, after the store's commission; 0 is ignored.
    void AddAggregatedIapRevenue(float revenue);
    // A purchase in the store's currency: waits for a converter when there is none.
    void AddIapPurchase(double amount);
    void SetExchangeService(std::shared_ptr<ICurrencyExchangeService> exchangeService);
    // Compares every channel with its threshold (at most one event per channel).
    void TrackAggregatedRevenue();
    // Sends the channel's event when the sums reach the channel's current threshold.
    bool CheckThreshold(const std::optional<AggregatedRevenueChannelData>& channel, float adRevenue, float iapRevenue,
                        int32_t eventNumber, const ChannelEvent& event);

    float AdRevenueFacebook();
    float AdRevenueTikTok();
    float AdRevenueSnapchat();
    float IapRevenueFacebook();
    float IapRevenueTikTok();
    float IapRevenueSnapchat();
    int32_t EventNumberFacebook();
    int32_t EventNumberTikTok();
    int32_t EventNumberSnapchat();
    float PendingProcessIap();

private:
    struct Channel {
        const char* name;
        const std::optional<AggregatedRevenueChannelData>* data;
        ChannelEvent event;
    };
    void AddTo(const char* prefix, float revenue);

    IBackendUserData& _userData;
    IPlayerPrefs& _playerPrefs;
    const IServiceConfig& _config;
    ITracking& _tracking;
    std::optional<AggregatedRevenueData> _data;
    std::shared_ptr<ICurrencyExchangeService> _exchangeService;
};

}  // namespace corvane
