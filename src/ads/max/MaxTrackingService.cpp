/*
 * Builds the revenue reports for a paid ad impression. Each of the three format methods fills a
 * pooled parameter list with what its format knows and passes it to Report, which adds the pacing
 * figures and sends everything in a fixed order: "ad_revenue_paid", the two impression events,
 * then the Adjust record. Events are queued as actions on the tracking hub and own their data, so
 * they may run after the call has returned. Without a hub the events are skipped and only the
 * Adjust record goes out.
 */
#include "ads/max/MaxTrackingService.hpp"

#include <cmath>
#include <vector>

#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/Parameter.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"
#include "services/extensions/DateTimeExtensions.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ParameterList.hpp"
#include "services/tracking/Pooled.hpp"

namespace corvane {

namespace {
using List = Pooled<ParameterList>;

// A pooled list emptied for a new event.
List NewList() {
    // Clearing right after Take keeps entries of an earlier event out of this one, whatever state
    // the pooled list was left in.
    List list = List::Take();
    list->Clear();
    return list;
}

// Measured while the list is being built, so an event that waits in the hub still carries the time
// elapsed at the impression, not at sending.
double AdSeconds(const engine::DateTime& showTime) { return DateTimeExtensions::SecondsSince(showTime, 2); }

// Read from the live service when the report is made. The casts select the parameter type: seconds
// go out as a floating-point number, skips as a 64-bit integer.
void AddPacing(ParameterList& p, const IAdsTrackingParameters& tracking) {
    p.Add("ad_free_seconds", static_cast<double>(tracking.GetRemainingAdFreeSeconds()))
        .Add("ad_free_skips", static_cast<int64_t>(tracking.GetRemainingAdFreeSkips()))
        .Add("trigger", tracking.GetAdTrigger());
}
}  // namespace

void MaxTrackingService::TrackBannerRevenue(const std::string& country, const std::string& network,
                                            const std::string& adUnitId, const std::string& creativeId,
                                            const std::string& placement, const engine::DateTime& showTime,
                                            const std::string& funnel, double revenue, const std::string& waterfallName,
                                            const std::string& testName, const std::string& format) {
    // Banners have no call parameters, so feature and ad_location are absent here.
    List p = NewList();
    p->Add("ad_type", format)
        .Add("revenue", revenue)
        .Add("country", country)
        .Add("network", network)
        .Add("adUnitId", adUnitId)
        .Add("creative_id", creativeId)
        .Add("ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime))
        .Add("ad_funnel", funnel)
        .Add("ad_seconds", AdSeconds(showTime))
        .Add("ad_unit_waterfall_name", waterfallName)
        .Add("max_ad_unit_test", testName);
    // The platform spelling given here reaches only "custom_ad_impression"; "ad_impression" uses a
    // fixed "applovin" for every format.
    Report(std::move(p), format, network, adUnitId, revenue, "AppLovin", placement);
}

void MaxTrackingService::TrackInterstitialRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                  const std::string& country, const std::string& network,
                                                  const std::string& adUnitId, const std::string& creativeId,
                                                  const std::string& placement, double revenue,
                                                  const engine::DateTime& showTime, const std::string& waterfallName,
                                                  const std::string& testName, const std::string& format) {
    List p = NewList();
    // Feature and location come from the caller of the show; unlike the rewarded list, this one
    // has no "details".
    p->Add("ad_type", format)
        .Add("feature", parameters.Feature)
        .Add("ad_location", parameters.AdLocation)
        .Add("ad_funnel", funnel)
        .Add("revenue", revenue)
        .Add("country", country)
        .Add("network", network)
        .Add("adUnitId", adUnitId)
        .Add("creative_id", creativeId)
        .Add("ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime))
        .Add("ad_seconds", AdSeconds(showTime))
        .Add("ad_unit_waterfall_name", waterfallName)
        .Add("max_ad_unit_test", testName);
    Report(std::move(p), format, network, adUnitId, revenue, "applovin", placement);
}

void MaxTrackingService::TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                   const std::string& country, const std::string& network,
                                                   const std::string& adUnitId, const std::string& creativeId,
                                                   const std::string& placement, double revenue,
                                                   const engine::DateTime& showTime, const std::string& waterfallName,
                                                   const std::string& testName, const std::string& format) {
    List p = NewList();
    // The only one of the three lists that carries "details". Parameter names are shared with the
    // other formats, so renaming one here splits the same figure across two names.
    p->Add("ad_type", format)
        .Add("ad_funnel", funnel)
        .Add("feature", parameters.Feature)
        .Add("ad_location", parameters.AdLocation)
        .Add("details", parameters.Details)
        .Add("revenue", revenue)
        .Add("country", country)
        .Add("network", network)
        .Add("adUnitId", adUnitId)
        .Add("creative_id", creativeId)
        .Add("ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(showTime))
        .Add("ad_seconds", AdSeconds(showTime))
        .Add("ad_unit_waterfall_name", waterfallName)
        .Add("max_ad_unit_test", testName);
    Report(std::move(p), format, network, adUnitId, revenue, "applovin", placement);
}

void MaxTrackingService::Report(Pooled<ParameterList> p, const std::string& format, const std::string& network,
                                const std::string& adUnitId, double revenue, const char* platformName,
                                const std::string& placement) {
    // Must come before the action below is made, so the list is complete when it is captured.
    AddPacing(*p, _adsTrackingParameters);
    // The action captures the pooled handle by value, because the hub may run it after this
    // function has returned.
    if (_firebaseTracking)
        _firebaseTracking->Track({[p](ITracking& t) { t.LogFirebaseEvent(1, "ad_revenue_paid", p->Items()); }});
    SendImpressions(format, network, adUnitId, revenue, platformName);
    TrackAdjustRevenue(revenue, network, adUnitId, placement);
}

void MaxTrackingService::SendImpressions(const std::string& format, const std::string& network,
                                         const std::string& adUnitId, double revenue, const char* platformName) {
    if (!_firebaseTracking) return;
    // Capturing by reference is fine here because the lambda runs only within this function; the
    // queued actions below capture the finished lists instead.
    auto impression = [&](const char* platform) {
        List list = NewList();
        list->Add("ad_format", format)
            .Add("ad_platform", platform)
            .Add("currency", "USD")
            .Add("ad_source", network)
            .Add("ad_unit_name", adUnitId)
            .Add("value", revenue);
        return list;
    };
    // Two separate lists, since the events may differ in ad_platform. For a banner the first says
    // "applovin" and the second "AppLovin"; for the other formats both say "applovin".
    List first = impression("applovin");
    List custom = impression(platformName);
    _firebaseTracking->Track(
        {[first](ITracking& t) { t.LogFirebaseEvent(1, "ad_impression", first->Items()); },
         [custom](ITracking& t) { t.LogFirebaseEvent(1, "custom_ad_impression", custom->Items()); }});
}

void MaxTrackingService::TrackAdjustRevenue(double revenue, const std::string& network, const std::string& adUnit,
                                            const std::string& placement) {
    // Filled completely before it is captured, so the queued action only has to hand the record
    // over.
    Pooled<sdk::AdjustAdRevenue> record = Pooled<sdk::AdjustAdRevenue>::Take("applovin_max_sdk");
    record->setRevenue(revenue, "USD");
    record->setAdRevenueNetwork(network);
    record->setAdRevenueUnit(adUnit);
    record->setAdRevenuePlacement(placement);
    // With a hub the record waits behind the same consent as the events; without one it is sent
    // directly within this call.
    if (_firebaseTracking)
        _firebaseTracking->Track({[record](ITracking&) { sdk::Adjust::trackAdRevenue(*record); }});
    else
        sdk::Adjust::trackAdRevenue(*record);
}

}  // namespace corvane
