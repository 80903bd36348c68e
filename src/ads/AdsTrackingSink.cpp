/*
 * Routes ad events to the matching analytics report by operation name. Track compares the name
 * with a fixed list, and small helpers cut the flat event into the groups the reports take: pacing
 * figures, placement, served ad and failure. The figures are read from the event's tracking
 * parameters at the moment of tracking, so the object behind that pointer must still be alive
 * then.
 */
#include "ads/AdsTrackingSink.hpp"

#include "analytics/ads/AdsTrackingReports.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"

namespace corvane {

namespace {
// Without tracking parameters the figures keep their default values and the report is still sent.
AdsTrackingFigures Figures(const AdTrackingEvent& e) {
    AdsTrackingFigures figures;
    if (const IAdsTrackingParameters* p = e.TrackingParameters) {
        figures.TotalInterstitials = p->TotalInterstitials();
        figures.TotalRewardedVideos = p->TotalRewardedVideos();
        figures.RemainingAdFreeSeconds = p->GetRemainingAdFreeSeconds();
        figures.RemainingAdFreeSkips = p->GetRemainingAdFreeSkips();
        figures.AdTrigger = p->GetAdTrigger();
    }
    return figures;
}
// The values here and in the two helpers below are matched by position, so their order has to
// follow the order of the target type's members. Swapping two texts would still compile and would
// report them under the wrong names.
AdPlacement Placement(const AdTrackingEvent& e) {
    return AdPlacement{e.Parameters.Feature, e.Parameters.AdLocation, e.Parameters.Details};
}
AdServed Served(const AdTrackingEvent& e) {
    return AdServed{e.Country, e.Network, e.AdUnitId, e.WaterfallName, e.TestName};
}
// Carries two error pairs: the code and message of the failure itself, and those of the mediated
// network.
AdFailure Failure(const AdTrackingEvent& e) {
    return AdFailure{e.ErrorCode, e.ErrorMessage, e.MediatedNetworkErrorCode, e.MediatedNetworkErrorMessage};
}
}  // namespace

// The show, click and complete reports include the pacing figures; the fail and state reports do
// without them. State reports carry the ad unit, waterfall, latency and load state instead of a
// placement. The aggregated-ads report uses nothing from the event.
void AdsTrackingSink::Track(std::string_view op, const AdTrackingEvent& e) {
    using R = AdsTrackingReports;
    ITracking& t = _tracking;
    // Names must match exactly, including case. A name that fits no branch falls through without a
    // report or an error, so a new operation needs its own branch here.
    if (op == "TrackInterstitialShow")
        R::TrackInterstitialShow(t, Figures(e), Placement(e), e.Funnel, Served(e));
    else if (op == "TrackInterstitialClick")
        R::TrackInterstitialClick(t, Figures(e), Placement(e), e.Funnel, e.ShowTime, e.Network);
    else if (op == "TrackInterstitialComplete")
        R::TrackInterstitialComplete(t, Figures(e), Placement(e), e.Funnel, Served(e), e.ShowTime);
    else if (op == "TrackInterstitialFail")
        R::TrackInterstitialFail(t, Placement(e), Failure(e), e.Funnel, e.ShowTime, e.WaterfallName, e.TestName);
    else if (op == "TrackRewardedVideoShow")
        R::TrackRewardedVideoShow(t, Figures(e), Placement(e), e.Funnel, Served(e));
    else if (op == "TrackRewardedVideoClick")
        R::TrackRewardedVideoClick(t, Figures(e), Placement(e), e.Funnel, e.ShowTime, e.Network);
    else if (op == "TrackRewardedVideoComplete")
        R::TrackRewardedVideoComplete(t, Figures(e), Placement(e), e.Funnel, Served(e), e.ShowTime);
    else if (op == "TrackRewardedVideoFail")
        R::TrackRewardedVideoFail(t, Placement(e), Failure(e), e.Funnel, e.ShowTime, e.WaterfallName, e.TestName);
    else if (op == "TrackBannerClick")
        R::TrackBannerClick(t, Figures(e), Placement(e), e.Funnel, e.ShowTime, e.Network);
    else if (op == "TrackInterstitialState")
        R::TrackInterstitialState(t, e.AdUnitId, e.WaterfallName, e.TestName, e.LatencyMillis, e.LoadState, e.Country);
    else if (op == "TrackBannerState")
        R::TrackBannerState(t, e.AdUnitId, e.WaterfallName, e.TestName, e.LatencyMillis, e.LoadState, e.Country);
    else if (op == "TrackRewardedVideoState")
        R::TrackRewardedVideoState(t, e.AdUnitId, e.WaterfallName, e.TestName, e.LatencyMillis, e.LoadState, e.Country);
    else if (op == "TrackAggregatedAdsWatched")
        R::TrackAggregatedAdsWatchedFacebook(t);
}

}  // namespace corvane
