#include "ads/max/MaxTrackingService.hpp"

#include <cmath>
#include <vector>

#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/Parameter.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"
#include "services/extensions/DateTimeExtensions.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {
using Parameters = std::vector<sdk::Parameter>;

double AdSeconds(const engine::DateTime& showTime) { return DateTimeExtensions::SecondsSince(showTime, 2); }

void AddPacing(Parameters& p, const IAdsTrackingParameters& tracking) {
    p.emplace_back("ad_free_seconds", static_cast<double>(tracking.GetRemainingAdFreeSeconds()));
    p.emplace_back("ad_free_skips", static_cast<int64_t>(tracking.GetRemainingAdFreeSkips()));
    p.emplace_back("trigger", tracking.GetAdTrigger());
}
}  // namespace

void MaxTrackingService::TrackBannerRevenue(const std::string& country, const std::string& network,
                                            const std::string& adUnitId, const std::string& creativeId,
                                            const std::string& placement, const engine::DateTime& showTime,
                                            const std::string& funnel, double revenue, const std::string& waterfallName,
                                            const std::string& testName, const std::string& format) {
    Parameters p{{"ad_type", format},
                 {"revenue", revenue},
                 {"country", country},
                 {"network", network},
                 {"adUnitId", adUnitId},
                 {"creative_id", creativeId},
                 {"ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime)},
                 {"ad_funnel", funnel},
                 {"ad_seconds", AdSeconds(showTime)},
                 {"ad_unit_waterfall_name", waterfallName},
                 {"max_ad_unit_test", testName}};
    Report(std::move(p), format, network, adUnitId, revenue, "AppLovin", placement);
}

void MaxTrackingService::TrackInterstitialRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                  const std::string& country, const std::string& network,
                                                  const std::string& adUnitId, const std::string& creativeId,
                                                  const std::string& placement, double revenue,
                                                  const engine::DateTime& showTime, const std::string& waterfallName,
                                                  const std::string& testName, const std::string& format) {
    Parameters p{{"ad_type", format},
                 {"feature", parameters.Feature},
                 {"ad_location", parameters.AdLocation},
                 {"ad_funnel", funnel},
                 {"revenue", revenue},
                 {"country", country},
                 {"network", network},
                 {"adUnitId", adUnitId},
                 {"creative_id", creativeId},
                 {"ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime)},
                 {"ad_seconds", AdSeconds(showTime)},
                 {"ad_unit_waterfall_name", waterfallName},
                 {"max_ad_unit_test", testName}};
    Report(std::move(p), format, network, adUnitId, revenue, "applovin", placement);
}

void MaxTrackingService::TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                   const std::string& country, const std::string& network,
                                                   const std::string& adUnitId, const std::string& creativeId,
                                                   const std::string& placement, double revenue,
                                                   const engine::DateTime& showTime, const std::string& waterfallName,
                                                   const std::string& testName, const std::string& format) {
    Parameters p{{"ad_type", format},
                 {"ad_funnel", funnel},
                 {"feature", parameters.Feature},
                 {"ad_location", parameters.AdLocation},
                 {"details", parameters.Details},
                 {"revenue", revenue},
                 {"country", country},
                 {"network", network},
                 {"adUnitId", adUnitId},
                 {"creative_id", creativeId},
                 {"ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime)},
                 {"ad_seconds", AdSeconds(showTime)},
                 {"ad_unit_waterfall_name", waterfallName},
                 {"max_ad_unit_test", testName}};
    Report(std::move(p), format, network, adUnitId, revenue, "applovin", placement);
}

void MaxTrackingService::Report(std::vector<sdk::Parameter> p, const std::string& format, const std::string& network,
                                const std::string& adUnitId, double revenue, const char* platformName,
                                const std::string& placement) {
    AddPacing(p, _adsTrackingParameters);
    if (_firebaseTracking)
        _firebaseTracking->Track({[p](ITracking& t) { t.LogFirebaseEvent(1, "ad_revenue_paid", p); }});
    SendImpressions(format, network, adUnitId, revenue, platformName);
    TrackAdjustRevenue(revenue, network, adUnitId, placement);
}

void MaxTrackingService::SendImpressions(const std::string& format, const std::string& network,
                                         const std::string& adUnitId, double revenue, const char* platformName) {
    if (!_firebaseTracking) return;
    auto impression = [&](const char* platform) {
        return Parameters{{"ad_format", format},  {"ad_platform", platform},  {"currency", "USD"},
                          {"ad_source", network}, {"ad_unit_name", adUnitId}, {"value", revenue}};
    };
    Parameters first = impression("applovin");
    Parameters custom = impression(platformName);
    _firebaseTracking->Track({[first](ITracking& t) { t.LogFirebaseEvent(1, "ad_impression", first); },
                              [custom](ITracking& t) { t.LogFirebaseEvent(1, "custom_ad_impression", custom); }});
}

void MaxTrackingService::TrackAdjustRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                            const std::string& placement) {
    sdk::AdjustAdRevenue record("applovin_max_sdk");
    record.setRevenue(revenue, "USD");
    record.setAdRevenueNetwork(network);
    record.setAdRevenueUnit(adUnit);
    record.setAdRevenuePlacement(placement);
    if (_firebaseTracking)
        _firebaseTracking->Track({[record](ITracking&) { sdk::Adjust::trackAdRevenue(record); }});
    else
        sdk::Adjust::trackAdRevenue(record);
}

}  // namespace corvane
