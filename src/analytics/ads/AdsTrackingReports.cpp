/*
 * Turns ad events into log lines, Firebase events, Facebook events and Adjust events. Each public
 * method gathers its data at once and hands the hub a list of actions through ITracking::Track;
 * the actions own copies or pooled handles, so they do not depend on the caller's arguments when
 * they run later. Small builders in the anonymous namespace create single actions, and shared
 * helpers cover failures, clicks, load states, milestones and aggregated revenue. Counts passed in
 * exclude the current ad, so the methods that report a total add one.
 */
#include "analytics/ads/AdsTrackingReports.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/Parameter.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/extensions/DateTimeExtensions.hpp"
#include "services/extensions/InvariantText.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ParameterList.hpp"
#include "services/tracking/Pooled.hpp"

namespace corvane {

namespace {

using Params = std::vector<sdk::Parameter>;
using FbParams = sdk::FacebookAppEvents::Parameters;

// Widened to double so the value is sent as a floating-point parameter.
sdk::Parameter AdFreeSeconds(const AdsTrackingFigures& f) {
    return sdk::Parameter("ad_free_seconds", static_cast<double>(f.RemainingAdFreeSeconds));
}
// Cast to the 64-bit integer type, so the count is sent as a whole number and not as text or a
// fraction.
sdk::Parameter AdFreeSkips(const AdsTrackingFigures& f) {
    return sdk::Parameter("ad_free_skips", static_cast<int64_t>(f.RemainingAdFreeSkips));
}
sdk::Parameter Trigger(const AdsTrackingFigures& f) { return sdk::Parameter("trigger", f.AdTrigger); }
sdk::Parameter StartTs(const engine::DateTime& start) {
    return sdk::Parameter("ad_start_ts", DateTimeExtensions::ToEpochUnixTimestamp(start));
}
// Evaluated when the parameter is built, so time spent waiting in the hub is not added to the ad's
// seconds.
sdk::Parameter AdSeconds(const engine::DateTime& start) {
    return sdk::Parameter("ad_seconds", DateTimeExtensions::SecondsSince(start, 2));
}

// Ad unit ids identify the game's accounts at the ad networks: the events carry them, the log lines do not.
std::string MaskedId(const std::string& id) { return id.empty() ? std::string() : std::string("***"); }

using List = Pooled<ParameterList>;
using FbList = Pooled<FbParams>;
using Text = Pooled<std::string>;

// Pooled containers emptied for a new report: a report made of them is copied and queued without allocating.
List NewList() {
    List list = List::Take();
    list->Clear();
    return list;
}
FbList NewFbList() {
    FbList list = FbList::Take();
    list->clear();
    return list;
}
// Assigning replaces whatever the pooled string held, even with the default empty start, and can
// reuse its existing memory.
Text NewText(std::string_view start = {}) {
    Text text = Text::Take();
    text->assign(start);
    return text;
}

// The logger is taken from the tracker that runs the action, not looked up when the action is
// made, so the line is written together with the events queued beside it.
TrackingAction Debug(Text line) {
    return [line](ITracking& t) { t.Logger().Debug(*line); };
}
// Copies the characters into a pooled string, so the view only has to stay valid for this call.
// That is what lets callers pass literals and temporary strings alike.
TrackingAction Debug(std::string_view line) { return Debug(NewText(line)); }

// The name is kept as a bare pointer until the action runs, so it must outlive the queue. Callers
// here pass string literals; the text of a local string would dangle. The version is handed on
// unchanged to LogFirebaseEvent.
TrackingAction Firebase(int32_t version, const char* name, List parameters) {
    return [version, name, parameters](ITracking& t) { t.LogFirebaseEvent(version, name, parameters->Items()); };
}
// Convenience form for brace-built lists: the entries are moved into a pooled list first, so the
// stored action holds a handle and not the vector.
TrackingAction Firebase(int32_t version, const char* name, const Params& parameters) {
    List list = NewList();
    list->Append(parameters);
    return Firebase(version, name, std::move(list));
}

// No parameters when `parameters` is empty.
TrackingAction Facebook(const char* name, std::optional<float> value, FbList parameters) {
    // As with Firebase, the name pointer must stay valid until the action runs, while value and
    // parameters are held by the action itself.
    return [name, value, parameters](ITracking&) {
        if (parameters) {
            sdk::FacebookAppEvents::LogAppEvent(name, value, *parameters);
        } else {
            sdk::FacebookAppEvents::LogAppEvent(name, value);
        }
    };
}
TrackingAction Facebook(const char* name, std::optional<float> value, const std::optional<FbParams>& parameters) {
    // Without parameters this handle stays empty, and the action then picks the LogAppEvent call
    // that takes none. A given but empty map still gets a container and goes through the call with
    // parameters.
    FbList list;
    if (parameters) {
        list = NewFbList();
        for (const auto& [key, entry] : *parameters) list->Set(key, entry);
    }
    return Facebook(name, value, std::move(list));
}

// Shared by interstitial and rewarded failures, with the flag choosing both the parameter set and
// the event version. Only a log line and a Firebase event are queued; Facebook receives nothing
// about failures.
void TrackFail(ITracking& tracking, const char* operation, bool interstitial, const AdPlacement& p,
               const AdFailure& failure, const std::string& funnel, const engine::DateTime& start,
               const std::string& waterfall, const std::string& testCase) {
    // Converted once to text, used in the log line and sent as a string parameter. A code of 204,
    // for instance, goes out as "204" and not as a number.
    const std::string networkCode = std::to_string(failure.NetworkErrorCode);
    std::string line = std::string(operation) + " - parameters: " + p.ToString() + ", errorCode: " + failure.ErrorCode +
                       ", errorMessage: " + failure.ErrorMessage + ", adNetworkErrorCode: " + networkCode +
                       ", adNetworkErrorMessage: " + failure.NetworkErrorMessage + ", funnel: " + funnel;
    Params params;
    if (interstitial) {
        // This set has no "details" parameter, though the log line above still shows the detail
        // because ToString writes all three placement fields.
        params = {{"ad_type", "interstitial"},
                  {"ad_funnel", funnel},
                  {"ad_fail_reason", failure.ErrorCode},
                  {"ad_fail_message", failure.ErrorMessage},
                  {"ad_network_error_code", networkCode},
                  {"ad_network_error_message", failure.NetworkErrorMessage},
                  {"feature", p.Feature},
                  StartTs(start),
                  AdSeconds(start),
                  {"ad_location", p.AdLocation},
                  {"ad_unit_waterfall_name", waterfall},
                  {"max_ad_unit_test", testCase}};
    } else {
        // Same failure fields as for interstitials, plus "details".
        params = {{"ad_type", "rewarded"},
                  {"ad_funnel", funnel},
                  {"feature", p.Feature},
                  {"ad_location", p.AdLocation},
                  {"ad_fail_reason", failure.ErrorCode},
                  {"ad_fail_message", failure.ErrorMessage},
                  {"ad_network_error_code", networkCode},
                  {"ad_network_error_message", failure.NetworkErrorMessage},
                  StartTs(start),
                  AdSeconds(start),
                  {"details", p.Details},
                  {"ad_unit_waterfall_name", waterfall},
                  {"max_ad_unit_test", testCase}};
    }
    // The interstitial form of "ad_fail" is sent as version 2 and the rewarded form as version 1,
    // so the flag must match the set chosen above.
    tracking.Track({Debug(std::move(line)), Firebase(interstitial ? 2 : 1, "ad_fail", std::move(params))});
}

// The three click events share their shape; only the rewarded one carries "details".
void TrackClick(ITracking& tracking, const char* operation, const char* adType, const AdsTrackingFigures& f,
                const AdPlacement& p, const std::string& funnel, const engine::DateTime& start,
                const std::string& network, TrackingAction facebook) {
    // The fields that all click events share are laid down first; the rest is appended so the
    // optional "details" can be slotted in between.
    Params params{{"ad_type", adType}, {"ad_funnel", funnel}, {"feature", p.Feature}, {"ad_location", p.AdLocation}};
    // Compared through string_view because adType is a C string: comparing the pointers would test
    // addresses, not text.
    if (std::string_view(adType) == "rewarded") params.emplace_back("details", p.Details);
    params.push_back(StartTs(start));
    params.push_back(AdSeconds(start));
    params.emplace_back("network", network);
    params.push_back(AdFreeSeconds(f));
    params.push_back(AdFreeSkips(f));
    params.push_back(Trigger(f));
    // The Facebook action is built by the caller, since its parameters differ per format, and is
    // queued between the log line and the Firebase event.
    tracking.Track({Debug(operation), std::move(facebook), Firebase(1, "ad_clicked", std::move(params))});
}

// Serves all three formats, for successful and failed loads alike: loadState, such as "AdLoaded"
// or "FailedToLoad", is what tells them apart.
void TrackState(ITracking& tracking, const char* operation, const char* adType, const std::string& adUnitId,
                const std::string& waterfall, const std::string& testCase, int64_t latency,
                const std::string& loadState, const std::string& country) {
    // The log shows "***" for a non-empty id and nothing for an empty one, so a missing id can
    // still be spotted. The event below carries the full id.
    std::string line = std::string(operation) + " - adUnitId: " + MaskedId(adUnitId) + ", waterfall: " + waterfall +
                       ", testCase: " + testCase + ", latency: " + std::to_string(latency) +
                       ", loadState: " + loadState + ", country: " + country;
    tracking.Track({Debug(std::move(line)), Firebase(1, "ad_load_state",
                                                     {{"ad_type", adType},
                                                      {"adUnitId", adUnitId},
                                                      {"ad_unit_waterfall_name", waterfall},
                                                      {"max_ad_unit_test", testCase},
                                                      {"latency", latency},
                                                      {"load_state", loadState},
                                                      {"country", country}})});
}

void TrackMilestone(ITracking& tracking, const char* operation, const char* event, const char* parameter,
                    const char* value) {
    // Sent without a numeric value. The count is carried by the text parameter, for example
    // fb_level = "10_inters".
    tracking.Track({Debug(operation), Facebook(event, std::nullopt, FbParams{{parameter, std::string(value)}})});
}

// Queues one aggregated-revenue report for one advertising channel: the log line, a Facebook
// purchase if asked for, and an Adjust event whose token selects the channel. All amounts are
// written to the log through InvariantText, the same conversion the Adjust event uses, so both
// show the same digits.
void TrackChannel(ITracking& tracking, const char* operation, bool facebook, const std::string& token, float revenue,
                  float adRevenue, float iapRevenue, float percentile, float thresholdInitial, float thresholdRepeat,
                  int32_t eventNumber, const std::string& thresholdSource) {
    std::string line = std::string(operation) + ", revenue(" + InvariantText::Float(revenue) + "), adRevenue(" +
                       InvariantText::Float(adRevenue) + "), iapRevenue(" + InvariantText::Float(iapRevenue) +
                       "), percentileInitialThreshold(" + InvariantText::Float(percentile) + "), thresholdInitial(" +
                       InvariantText::Float(thresholdInitial) + "), thresholdRepeat(" +
                       InvariantText::Float(thresholdRepeat) + "), eventNumber(" + std::to_string(eventNumber) +
                       "), thresholdSource(" + thresholdSource + ")";
    std::vector<TrackingAction> actions{Debug(std::move(line))};
    // Only the Facebook channel sets this flag; the TikTok and Snapchat reports go out through
    // Adjust alone. The purchase carries the total revenue as its value, with the currency fixed
    // to USD.
    if (facebook)
        actions.push_back(Facebook("fb_mobile_purchase", revenue, FbParams{{"fb_currency", std::string("USD")}}));
    // Capturing by copy is required: token and thresholdSource are reference parameters, and [=]
    // stores copies of the strings themselves, so the action can run after the caller's strings
    // are gone.
    actions.push_back([=](ITracking&) {
        AdsTrackingReports::TrackAdjustAggregatedRevenue(token, revenue, adRevenue, iapRevenue, percentile,
                                                         thresholdInitial, thresholdRepeat, eventNumber,
                                                         thresholdSource);
    });
    tracking.Track(actions);
}

}  // namespace

void AdsTrackingReports::TrackInterstitialShow(ITracking& tracking, const AdsTrackingFigures& f, const AdPlacement& p,
                                               const std::string& funnel, const AdServed& ad) {
    // The stored total does not include this ad yet. With 9 interstitials so far, n becomes 10 and
    // the first milestone goes out with this show.
    const int32_t n = f.TotalInterstitials + 1;
    // Matches exact counts only, so 11 to 24 send no milestone and 25 sends the next. The
    // milestone is handed to the hub before the show event itself.
    switch (n) {
    case 10: TrackInterstitials10(tracking); break;
    case 25: TrackInterstitials25(tracking); break;
    case 50: TrackInterstitials50(tracking); break;
    case 75: TrackInterstitials75(tracking); break;
    case 100: TrackInterstitials100(tracking); break;
    default: break;
    }
    // Filled directly in the pooled list, without a temporary vector, as are the Facebook map and
    // the log text below.
    List params = NewList();
    params->Add("ad_type", "interstitial")
        .Add("feature", p.Feature)
        .Add("ad_location", p.AdLocation)
        .Add("ad_funnel", funnel)
        .Add("country", ad.Country)
        .Add("network", ad.Network)
        .Add("adUnitId", ad.AdUnitId)
        .Add("ad_unit_waterfall_name", ad.WaterfallName)
        .Add("max_ad_unit_test", ad.TestName)
        .Add(AdFreeSeconds(f))
        .Add(AdFreeSkips(f))
        .Add("trigger", f.AdTrigger);
    FbList impression = NewFbList();
    // Facebook receives the short form "inters" where Firebase gets "interstitial"; the two must
    // not be unified without regard to reports that filter on them.
    impression->SetText("ad_type", "inters");
    // Facebook's own parameter names are reused: the ad location travels as content type and the
    // feature as description.
    impression->SetText("fb_content_type", p.AdLocation);
    impression->SetText("fb_description", p.Feature);
    impression->SetText("ad_funnel", funnel);
    impression->SetText("country", ad.Country);
    impression->SetText("network", ad.Network);
    impression->SetText("adUnitId", ad.AdUnitId);
    Text line = NewText("TrackInterstitialShow - parameters: ");
    p.AppendTo(*line);
    tracking.Track({
        Debug(std::move(line)),
        Facebook("AdImpression", std::nullopt, std::move(impression)),
        [n, params](ITracking& t) {
            // Set before the event is logged, because Firebase attaches user properties to events
            // logged after them. This way the tenth "ad_show" already carries a total of 10. Both
            // calls sit in one action so that nothing can come between them.
            t.SetFirebaseUserProperty("total_interstitials", std::to_string(n));
            t.LogFirebaseEvent(1, "ad_show", params->Items());
        },
    });
}

void AdsTrackingReports::TrackInterstitialClick(ITracking& tracking, const AdsTrackingFigures& f, const AdPlacement& p,
                                                const std::string& funnel, const engine::DateTime& start,
                                                const std::string& network) {
    // The helper adds the timing, network and pacing fields; only the Facebook part is specific
    // here. It sends a fixed value of 0.1 with each click.
    TrackClick(tracking, "TrackInterstitialClick", "interstitial", f, p, funnel, start, network,
               Facebook("AdClick", 0.1f,
                        FbParams{{"ad_type", std::string("inters")},
                                 {"fb_content_type", p.AdLocation},
                                 {"fb_description", p.Feature},
                                 {"ad_funnel", funnel}}));
}

void AdsTrackingReports::TrackInterstitialComplete(ITracking& tracking, const AdsTrackingFigures& f,
                                                   const AdPlacement& p, const std::string& funnel, const AdServed& ad,
                                                   const engine::DateTime& start) {
    // Queues no Facebook event and touches no user property, since the interstitial total is
    // already updated when the ad is shown. The unit id appears in full in the event but masked in
    // the log line.
    tracking.Track({
        Debug("TrackInterstitialComplete, adUnitId: " + MaskedId(ad.AdUnitId) + ", waterfall: " + ad.WaterfallName +
              ", testCase: " + ad.TestName),
        Firebase(1, "ad_complete",
                 {{"ad_type", "interstitial"},
                  {"ad_funnel", funnel},
                  {"feature", p.Feature},
                  {"ad_location", p.AdLocation},
                  StartTs(start),
                  {"details", p.Details},
                  {"country", ad.Country},
                  {"network", ad.Network},
                  {"adUnitId", ad.AdUnitId},
                  {"ad_unit_waterfall_name", ad.WaterfallName},
                  {"max_ad_unit_test", ad.TestName},
                  AdFreeSeconds(f),
                  AdFreeSkips(f),
                  Trigger(f)}),
    });
}

void AdsTrackingReports::TrackInterstitialFail(ITracking& tracking, const AdPlacement& p, const AdFailure& failure,
                                               const std::string& funnel, const engine::DateTime& start,
                                               const std::string& waterfall, const std::string& testCase) {
    TrackFail(tracking, "TrackInterstitialFail", true, p, failure, funnel, start, waterfall, testCase);
}

void AdsTrackingReports::TrackRewardedVideoShow(ITracking& tracking, const AdsTrackingFigures& f, const AdPlacement& p,
                                                const std::string& funnel, const AdServed& ad) {
    // Unlike the interstitial show, this one updates no total and checks no milestones, and its
    // Facebook impression carries a fixed value of 0.02. The rewarded total moves on only when the
    // reward has been earned, in TrackRewardedVideoComplete.
    tracking.Track({
        Debug("TrackRewardedVideoShow - parameters: " + p.ToString()),
        Facebook("AdImpression", 0.02f,
                 FbParams{{"ad_type", std::string("rewarded_video")},
                          {"fb_content_type", p.AdLocation},
                          {"fb_description", p.Feature},
                          {"ad_funnel", funnel},
                          {"details", p.Details}}),
        Firebase(1, "ad_show",
                 {{"ad_type", "rewarded"},
                  {"ad_funnel", funnel},
                  {"feature", p.Feature},
                  {"ad_location", p.AdLocation},
                  {"details", p.Details},
                  {"country", ad.Country},
                  {"network", ad.Network},
                  {"adUnitId", ad.AdUnitId},
                  {"ad_unit_waterfall_name", ad.WaterfallName},
                  {"max_ad_unit_test", ad.TestName},
                  AdFreeSeconds(f),
                  AdFreeSkips(f),
                  Trigger(f)}),
    });
}

void AdsTrackingReports::TrackRewardedVideoClick(ITracking& tracking, const AdsTrackingFigures& f, const AdPlacement& p,
                                                 const std::string& funnel, const engine::DateTime& start,
                                                 const std::string& network) {
    // Passing "rewarded" as the type is what makes the helper add "details" to the Firebase event;
    // the Facebook map has to add it itself.
    TrackClick(tracking, "TrackRewardedVideoClick", "rewarded", f, p, funnel, start, network,
               Facebook("AdClick", 0.1f,
                        FbParams{{"ad_type", std::string("rewarded_video")},
                                 {"fb_content_type", p.AdLocation},
                                 {"fb_description", p.Feature},
                                 {"ad_funnel", funnel},
                                 {"details", p.Details}}));
}

void AdsTrackingReports::TrackRewardedVideoComplete(ITracking& tracking, const AdsTrackingFigures& f,
                                                    const AdPlacement& p, const std::string& funnel, const AdServed& ad,
                                                    const engine::DateTime& start) {
    // The total passed in leaves out this video: with 4 completed before, the user property
    // becomes "5".
    const int32_t r = f.TotalRewardedVideos + 1;
    Params params{{"ad_type", "rewarded"},
                  {"ad_funnel", funnel},
                  {"feature", p.Feature},
                  {"ad_location", p.AdLocation},
                  {"details", p.Details},
                  {"country", ad.Country},
                  {"network", ad.Network},
                  {"adUnitId", ad.AdUnitId},
                  StartTs(start),
                  AdSeconds(start),
                  {"ad_unit_waterfall_name", ad.WaterfallName},
                  {"max_ad_unit_test", ad.TestName},
                  AdFreeSeconds(f),
                  AdFreeSkips(f),
                  Trigger(f)};
    // Moved from the local vector into a pooled list, because the action below needs a handle it
    // can hold until it runs.
    List list = NewList();
    list->Append(params);
    tracking.Track({
        Debug("TrackRewardedVideoComplete"),
        [r, list](ITracking& t) {
            // The property goes first so the "ad_complete" event logged next is already attributed
            // to the new total.
            t.SetFirebaseUserProperty("total_rewarded", std::to_string(r));
            t.LogFirebaseEvent(1, "ad_complete", list->Items());
        },
    });
}

void AdsTrackingReports::TrackRewardedVideoFail(ITracking& tracking, const AdPlacement& p, const AdFailure& failure,
                                                const std::string& funnel, const engine::DateTime& start,
                                                const std::string& waterfall, const std::string& testCase) {
    TrackFail(tracking, "TrackRewardedVideoFail", false, p, failure, funnel, start, waterfall, testCase);
}

void AdsTrackingReports::TrackBannerClick(ITracking& tracking, const AdsTrackingFigures& f, const AdPlacement& p,
                                          const std::string& funnel, const engine::DateTime& start,
                                          const std::string& network) {
    // Banner clicks have no Facebook event. The nullptr makes an empty action, which still takes
    // the second place in the list given to Track.
    TrackClick(tracking, "TrackBannerClick", "banner", f, p, funnel, start, network, nullptr);
}

void AdsTrackingReports::TrackInterstitialState(ITracking& tracking, const std::string& adUnitId,
                                                const std::string& waterfall, const std::string& testCase,
                                                int64_t latency, const std::string& loadState,
                                                const std::string& country) {
    TrackState(tracking, "TrackInterstitialState", "interstitial", adUnitId, waterfall, testCase, latency, loadState,
               country);
}

void AdsTrackingReports::TrackBannerState(ITracking& tracking, const std::string& adUnitId,
                                          const std::string& waterfall, const std::string& testCase, int64_t latency,
                                          const std::string& loadState, const std::string& country) {
    TrackState(tracking, "TrackBannerState", "banner", adUnitId, waterfall, testCase, latency, loadState, country);
}

void AdsTrackingReports::TrackRewardedVideoState(ITracking& tracking, const std::string& adUnitId,
                                                 const std::string& waterfall, const std::string& testCase,
                                                 int64_t latency, const std::string& loadState,
                                                 const std::string& country) {
    TrackState(tracking, "TrackRewardedVideoState", "rewarded", adUnitId, waterfall, testCase, latency, loadState,
               country);
}

void AdsTrackingReports::TrackAggregatedAdsWatchedFacebook(ITracking& tracking) {
    // Both optional arguments are absent, so the event goes out as a bare name without a value or
    // parameters.
    tracking.Track({Debug("TrackAggregatedAdsWatchedFacebook"),
                    Facebook("aggregated_ads_watched_fb", std::nullopt, std::nullopt)});
}

void AdsTrackingReports::TrackCrossPromoImpression(ITracking& tracking) {
    // Uses the same event name as paid impressions. The ad_type "xpromo_mvp" is its only parameter
    // and sets it apart, as no network, currency or value is sent.
    tracking.Track({Debug("TrackCrossPromoImpression"), Firebase(1, "ad_impression", {{"ad_type", "xpromo_mvp"}})});
}

// The milestones borrow Facebook's predefined event names, so the name says nothing about ads; the
// meaning lies in the parameter value. This one uses fb_level, while the other four use
// fb_description.
void AdsTrackingReports::TrackInterstitials10(ITracking& tracking) {
    TrackMilestone(tracking, "TrackInterstitials10", "fb_mobile_level_achieved", "fb_level", "10_inters");
}
void AdsTrackingReports::TrackInterstitials25(ITracking& tracking) {
    TrackMilestone(tracking, "TrackInterstitials25", "fb_mobile_achievement_unlocked", "fb_description", "25_inters");
}
void AdsTrackingReports::TrackInterstitials50(ITracking& tracking) {
    TrackMilestone(tracking, "TrackInterstitials50", "fb_mobile_search", "fb_description", "50_inters");
}
void AdsTrackingReports::TrackInterstitials75(ITracking& tracking) {
    TrackMilestone(tracking, "TrackInterstitials75", "fb_mobile_spent_credits", "fb_description", "75_inters");
}
void AdsTrackingReports::TrackInterstitials100(ITracking& tracking) {
    // Last of the milestones: shows beyond the hundredth match no case in TrackInterstitialShow.
    TrackMilestone(tracking, "TrackInterstitials100", "fb_mobile_complete_registration", "fb_description",
                   "100_inters");
}

void AdsTrackingReports::TrackAggregatedRevenueFacebook(ITracking& tracking, const IServiceConfig& config,
                                                        float revenue, float adRevenue, float iapRevenue,
                                                        float percentile, float thresholdInitial, float thresholdRepeat,
                                                        int32_t eventNumber, const std::string& thresholdSource) {
    // The token is read from the configuration when the report is made and copied into the queued
    // action, so a later configuration change does not affect it.
    TrackChannel(tracking, "TrackAggregatedRevenueFacebook", true, config.AdjustAggregatedRevenueFacebook(), revenue,
                 adRevenue, iapRevenue, percentile, thresholdInitial, thresholdRepeat, eventNumber, thresholdSource);
}

void AdsTrackingReports::TrackAggregatedRevenueTikTok(ITracking& tracking, const IServiceConfig& config, float revenue,
                                                      float adRevenue, float iapRevenue, float percentile,
                                                      float thresholdInitial, float thresholdRepeat,
                                                      int32_t eventNumber, const std::string& thresholdSource) {
    // False leaves out the Facebook purchase; the log line and the Adjust event with this
    // channel's token remain.
    TrackChannel(tracking, "TrackAggregatedRevenueTikTok", false, config.AdjustAggregatedRevenueTikTok(), revenue,
                 adRevenue, iapRevenue, percentile, thresholdInitial, thresholdRepeat, eventNumber, thresholdSource);
}

void AdsTrackingReports::TrackAggregatedRevenueSnapchat(ITracking& tracking, const IServiceConfig& config,
                                                        float revenue, float adRevenue, float iapRevenue,
                                                        float percentile, float thresholdInitial, float thresholdRepeat,
                                                        int32_t eventNumber, const std::string& thresholdSource) {
    // Differs from the TikTok report only in its token and operation name.
    TrackChannel(tracking, "TrackAggregatedRevenueSnapchat", false, config.AdjustAggregatedRevenueSnapchat(), revenue,
                 adRevenue, iapRevenue, percentile, thresholdInitial, thresholdRepeat, eventNumber, thresholdSource);
}

// Calls Adjust immediately and does not pass through the hub itself. TrackChannel wraps it in an
// action for that reason, so a direct call would not be held back with the other events.
void AdsTrackingReports::TrackAdjustAggregatedRevenue(const std::string& token, float revenue, float adRevenue,
                                                      float iapRevenue, float percentile, float thresholdInitial,
                                                      float thresholdRepeat, int32_t eventNumber,
                                                      const std::string& thresholdSource) {
    // Converted once, so the callback and the partner parameter carry exactly the same text.
    const std::string revenueText = InvariantText::Float(revenue);
    sdk::AdjustEvent event(token);
    event.addCallbackParameter("currency", "USD");
    event.addCallbackParameter("revenue", revenueText);
    event.addCallbackParameter("ad_revenue", InvariantText::Float(adRevenue));
    event.addCallbackParameter("iap_revenue", InvariantText::Float(iapRevenue));
    event.addCallbackParameter("perc_initial_threshold", InvariantText::Float(percentile));
    event.addCallbackParameter("threshold_initial", InvariantText::Float(thresholdInitial));
    event.addCallbackParameter("threshold_repeat", InvariantText::Float(thresholdRepeat));
    event.addCallbackParameter("event_number", InvariantText::Int(eventNumber));
    event.addCallbackParameter("threshold_source", thresholdSource);
    // Adjust keeps two parameter sets: callback parameters go to the app owner's callbacks,
    // partner parameters to connected ad networks. Only currency and total revenue are given to
    // partners; the split into ad and purchase revenue and the thresholds stay in the callback
    // set.
    event.addPartnerParameter("currency", "USD");
    event.addPartnerParameter("revenue", revenueText);
    sdk::Adjust::trackEvent(event);
}

}  // namespace corvane
