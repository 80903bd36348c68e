#pragma once

#include <cstdint>
#include <string>

#include "analytics/ads/AdPlacement.hpp"
#include "engine/DateTime.hpp"

namespace corvane {

class ITracking;
class IServiceConfig;

// The ad layer's analytics: one Track call per ad occurrence (a debug line first, then one report per back
// end), so every ad event waits for the analytics consent and is dropped without it. The parameter names,
// their order, types and the event versions are the event schema the marketing side reads.
//
// Conventions of the Firebase parameters: "ad_start_ts" is the start time in whole Unix seconds (an integer),
// "ad_seconds" the seconds from the start time to the time service's UTC now when the occurrence is reported,
// rounded to 2 decimals with ties to even (a double), "ad_free_seconds" a double, "ad_free_skips" and
// "latency" integers, "ad_network_error_code" decimal text.
class AdsTrackingReports {
public:
    static void TrackInterstitialShow(ITracking& tracking, const AdsTrackingFigures& figures,
                                      const AdPlacement& parameters, const std::string& funnel, const AdServed& ad);
    static void TrackInterstitialClick(ITracking& tracking, const AdsTrackingFigures& figures,
                                       const AdPlacement& parameters, const std::string& funnel,
                                       const engine::DateTime& startTime, const std::string& network);
    static void TrackInterstitialComplete(ITracking& tracking, const AdsTrackingFigures& figures,
                                          const AdPlacement& parameters, const std::string& funnel, const AdServed& ad,
                                          const engine::DateTime& startTime);
    static void TrackInterstitialFail(ITracking& tracking, const AdPlacement& parameters, const AdFailure& failure,
                                      const std::string& funnel, const engine::DateTime& startTime,
                                      const std::string& waterfall, const std::string& testCase);

    static void TrackRewardedVideoShow(ITracking& tracking, const AdsTrackingFigures& figures,
                                       const AdPlacement& parameters, const std::string& funnel, const AdServed& ad);
    static void TrackRewardedVideoClick(ITracking& tracking, const AdsTrackingFigures& figures,
                                        const AdPlacement& parameters, const std::string& funnel,
                                        const engine::DateTime& startTime, const std::string& network);
    static void TrackRewardedVideoComplete(ITracking& tracking, const AdsTrackingFigures& figures,
                                           const AdPlacement& parameters, const std::string& funnel, const AdServed& ad,
                                           const engine::DateTime& startTime);
    static void TrackRewardedVideoFail(ITracking& tracking, const AdPlacement& parameters, const AdFailure& failure,
                                       const std::string& funnel, const engine::DateTime& startTime,
                                       const std::string& waterfall, const std::string& testCase);

    static void TrackBannerClick(ITracking& tracking, const AdsTrackingFigures& figures, const AdPlacement& parameters,
                                 const std::string& funnel, const engine::DateTime& startTime,
                                 const std::string& network);

    // Load outcomes ("AdLoaded", "FailedToLoad") of each format.
    static void TrackInterstitialState(ITracking& tracking, const std::string& adUnitId, const std::string& waterfall,
                                       const std::string& testCase, int64_t latency, const std::string& loadState,
                                       const std::string& country);
    static void TrackBannerState(ITracking& tracking, const std::string& adUnitId, const std::string& waterfall,
                                 const std::string& testCase, int64_t latency, const std::string& loadState,
                                 const std::string& country);
    static void TrackRewardedVideoState(ITracking& tracking, const std::string& adUnitId, const std::string& waterfall,
                                        const std::string& testCase, int64_t latency, const std::string& loadState,
                                        const std::string& country);

    static void TrackAggregatedAdsWatchedFacebook(ITracking& tracking);
    static void TrackCrossPromoImpression(ITracking& tracking);

    // Milestones of the all-time interstitial count, reported to the social SDK only.
    static void TrackInterstitials10(ITracking& tracking);
    static void TrackInterstitials25(ITracking& tracking);
    static void TrackInterstitials50(ITracking& tracking);
    static void TrackInterstitials75(ITracking& tracking);
    static void TrackInterstitials100(ITracking& tracking);

    // The aggregated-revenue channel events: a debug line, (Facebook channel only) the social purchase event,
    // then the attribution event with the channel's token.
    static void TrackAggregatedRevenueFacebook(ITracking& tracking, const IServiceConfig& config, float revenue,
                                               float adRevenue, float iapRevenue, float percentile,
                                               float thresholdInitial, float thresholdRepeat, int32_t eventNumber,
                                               const std::string& thresholdSource);
    static void TrackAggregatedRevenueTikTok(ITracking& tracking, const IServiceConfig& config, float revenue,
                                             float adRevenue, float iapRevenue, float percentile,
                                             float thresholdInitial, float thresholdRepeat, int32_t eventNumber,
                                             const std::string& thresholdSource);
    static void TrackAggregatedRevenueSnapchat(ITracking& tracking, const IServiceConfig& config, float revenue,
                                               float adRevenue, float iapRevenue, float percentile,
                                               float thresholdInitial, float thresholdRepeat, int32_t eventNumber,
                                               const std::string& thresholdSource);
    // The attribution event of a channel: callback parameters "currency", "revenue", "ad_revenue",
    // "iap_revenue", "perc_initial_threshold", "threshold_initial", "threshold_repeat", "event_number",
    // "threshold_source", partner parameters "currency" and "revenue".
    static void TrackAdjustAggregatedRevenue(const std::string& token, float revenue, float adRevenue, float iapRevenue,
                                             float percentile, float thresholdInitial, float thresholdRepeat,
                                             int32_t eventNumber, const std::string& thresholdSource);
};

}  // namespace corvane
