/*
 * Keeps running sums of ad and purchase revenue for each marketing channel and sends an event when
 * a channel's sum reaches its threshold. Both Add paths write the new sums through AddTo and then
 * call TrackAggregatedRevenue, which compares, sends and resets channel by channel. Purchases
 * first pass through AddIapPurchase, which converts them to US dollars or parks them in the device
 * preferences until SetExchangeService supplies a converter. The state that counts lives in the
 * stores under keys made of a prefix and a channel name.
 */
#include "analytics/revenue/AggregatedRevenueService.hpp"

#include <cmath>
#include <utility>

#include "analytics/ads/AdsTrackingReports.hpp"
#include "analytics/revenue/ICurrencyExchangeService.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {

// These strings are storage keys: changing a prefix or a channel name leaves the sums and event
// numbers already stored under the old key behind. The ad and purchase prefixes have the same
// ending and differ only in the middle part.
constexpr const char* AdRevenuePrefix = "Corvane.Ads.AggregatedAdRevenue.";
constexpr const char* IapRevenuePrefix = "Corvane.Iap.AggregatedAdRevenue.";
constexpr const char* EventNumberPrefix = "Corvane.Revenue.AggregatedRevenueEventNumber.";
constexpr const char* PendingProcessKey = "Corvane.Iap.PendingProcess";
constexpr const char* ChannelNames[] = {"Facebook", "TikTok", "Snapchat"};

std::string Key(const char* prefix, const char* channel) { return std::string(prefix) + channel; }

}  // namespace

AggregatedRevenueService::AggregatedRevenueService(IBackendUserData& userData, IPlayerPrefs& playerPrefs,
                                                   const IServiceConfig& config, ITracking& tracking,
                                                   std::optional<AggregatedRevenueData> data)
    : _userData(userData), _playerPrefs(playerPrefs), _config(config), _tracking(tracking), _data(std::move(data)) {}

float AggregatedRevenueService::AdRevenueFacebook() { return _userData.GetFloat(Key(AdRevenuePrefix, "Facebook")); }
float AggregatedRevenueService::AdRevenueTikTok() { return _userData.GetFloat(Key(AdRevenuePrefix, "TikTok")); }
float AggregatedRevenueService::AdRevenueSnapchat() { return _userData.GetFloat(Key(AdRevenuePrefix, "Snapchat")); }
float AggregatedRevenueService::IapRevenueFacebook() { return _userData.GetFloat(Key(IapRevenuePrefix, "Facebook")); }
float AggregatedRevenueService::IapRevenueTikTok() { return _userData.GetFloat(Key(IapRevenuePrefix, "TikTok")); }
float AggregatedRevenueService::IapRevenueSnapchat() { return _userData.GetFloat(Key(IapRevenuePrefix, "Snapchat")); }
int32_t AggregatedRevenueService::EventNumberFacebook() { return _userData.GetInt(Key(EventNumberPrefix, "Facebook")); }
int32_t AggregatedRevenueService::EventNumberTikTok() { return _userData.GetInt(Key(EventNumberPrefix, "TikTok")); }
int32_t AggregatedRevenueService::EventNumberSnapchat() { return _userData.GetInt(Key(EventNumberPrefix, "Snapchat")); }
float AggregatedRevenueService::PendingProcessIap() { return _playerPrefs.GetFloat(PendingProcessKey, 0.0f); }

// Every channel gets the full amount, not a share: revenue of 0.5 adds 0.5 to all three sums. The
// sums drift apart only because each channel resets at its own threshold.
void AggregatedRevenueService::AddTo(const char* prefix, float revenue) {
    for (const char* channel : ChannelNames) {
        const std::string key = Key(prefix, channel);
        _userData.SetFloat(key, _userData.GetFloat(key) + revenue, true);
    }
}

void AggregatedRevenueService::AddAggregatedAdRevenue(float revenue) {
    if (revenue == 0.0f) return;
    AddTo(AdRevenuePrefix, revenue);
    TrackAggregatedRevenue();
}

void AggregatedRevenueService::AddAggregatedIapRevenue(float revenue) {
    if (revenue == 0.0f) return;
    AddTo(IapRevenuePrefix, revenue);
    TrackAggregatedRevenue();
}

// Without a converter the amount is added to the one stored total, in the store's currency, and
// saved at once. Purchases of 5 and 10 leave 15 waiting.
void AggregatedRevenueService::AddIapPurchase(double amount) {
    if (!_exchangeService) {
        _playerPrefs.SetFloat(PendingProcessKey, PendingProcessIap() + static_cast<float>(amount));
        _playerPrefs.Save();
        return;
    }
    const float pending = PendingProcessIap();
    if (pending > 0.0f) {
        // The waiting total joins this purchase and is cleared in the same pass, so a later
        // purchase does not count it again.
        amount += pending;
        _playerPrefs.SetFloat(PendingProcessKey, 0.0f);
        _playerPrefs.Save();
    }
    const double usd = _exchangeService->ConvertToUsd(amount);
    // The commission is a fraction: 10 dollars at a commission of 0.3 adds 7. A result of 0 or
    // less means that no conversion was possible, and nothing is added.
    if (usd > 0.0) AddAggregatedIapRevenue(static_cast<float>(usd * (1.0 - _config.IapStoreCommission())));
}

void AggregatedRevenueService::SetExchangeService(std::shared_ptr<ICurrencyExchangeService> exchangeService) {
    _exchangeService = std::move(exchangeService);
    // A purchase of 0 brings in just the waiting total. With a null service the same call only
    // stores that total again.
    if (PendingProcessIap() > 0.0f) AddIapPurchase(0.0);
}

bool AggregatedRevenueService::CheckThreshold(const std::optional<AggregatedRevenueChannelData>& channel,
                                              float adRevenue, float iapRevenue, int32_t eventNumber,
                                              const ChannelEvent& event) {
    if (!channel || !channel->Threshold) return false;
    const AggregatedRevenueChannelThresholdData& t = *channel->Threshold;
    // Event number 0 selects the first threshold, higher numbers the interval. With thresholds 1.0
    // and 0.5, ad revenue 0.75 plus purchases 0.25 reaches 1.0 and sends the first event; the next
    // one needs a new sum of 0.5.
    const float threshold = eventNumber <= 0 ? t.MinRevenueEventThreshold : t.RevenueEventIntervalThreshold;
    const float sum = adRevenue + iapRevenue;
    if (!(sum >= threshold)) return false;  // also false when the sum is not a number
    event(_tracking, _config, sum, adRevenue, iapRevenue, t.Percentile, t.MinRevenueEventThreshold,
          t.RevenueEventIntervalThreshold, eventNumber, channel->Type);
    return true;
}

void AggregatedRevenueService::TrackAggregatedRevenue() {
    // Returning here leaves the sums alone, so revenue keeps adding up while events are disabled
    // or no thresholds were loaded.
    if (!_config.AggregatedRevenueEventsEnabled() || !_data || !_data->Channels) return;
    const AggregatedRevenueChannels& channels = *_data->Channels;
    // The table points into _data, so it is valid only while _data is unchanged; it is rebuilt on
    // each call.
    const Channel all[] = {
        {"Facebook", &channels.Facebook, AdsTrackingReports::TrackAggregatedRevenueFacebook},
        {"TikTok", &channels.TikTok, AdsTrackingReports::TrackAggregatedRevenueTikTok},
        {"Snapchat", &channels.Snapchat, AdsTrackingReports::TrackAggregatedRevenueSnapchat},
    };
    for (const Channel& channel : all) {
        const std::string adKey = Key(AdRevenuePrefix, channel.name);
        const std::string iapKey = Key(IapRevenuePrefix, channel.name);
        const std::string numberKey = Key(EventNumberPrefix, channel.name);
        const int32_t number = _userData.GetInt(numberKey);
        if (!CheckThreshold(*channel.data, _userData.GetFloat(adKey), _userData.GetFloat(iapKey), number,
                            channel.event))
            continue;
        // The sums go back to 0 instead of being reduced by the threshold: a sum of 1.3 against
        // 1.0 drops the extra 0.3. A channel that did not send keeps its sums.
        _userData.SetFloat(adKey, 0.0f, true);
        _userData.SetFloat(iapKey, 0.0f, true);
        // Moving past 0 is what switches the channel to its interval threshold for later checks.
        _userData.SetInt(numberKey, number + 1, true);
    }
}

}  // namespace corvane
