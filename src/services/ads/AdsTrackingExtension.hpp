#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdTrackingEvent.hpp"

namespace corvane {

class ITracking;

// Where the ad events go: the analytics feature installs its reporter with SetSink. Until one is installed
// the events are only recorded (operation and fields), so nothing leaves the device.
class IAdsTrackingSink {
public:
    virtual ~IAdsTrackingSink() = default;
    // `operation` is the reporting operation's name ("TrackInterstitialShow", "TrackBannerRevenue", ...).
    virtual void Track(std::string_view operation, const AdTrackingEvent& event) = 0;
};

// The ad events of the ad service and its providers, one operation per occurrence.
class AdsTrackingExtension {
public:
    struct Recorded {
        std::string Operation;
        AdTrackingEvent Event;
    };

    static void SetSink(std::shared_ptr<IAdsTrackingSink> sink);
    // What reached the recording stand-in since the last reset (nothing once a sink is installed).
    static const std::vector<Recorded>& RecordedEvents();
    static std::size_t Count(std::string_view operation);
    static void StaticReload();

    static void TrackAggregatedAdsWatched();
    // A paid impression's revenue: added to the lifetime value (single precision), whose new total is
    // reported through the hub given to SetTracking. LtvTotal is what this run added.
    static void AddLtvRevenue(double revenue);
    static double LtvTotal();
    static void SetTracking(ITracking* tracking);
    static void TrackBannerState(const AdTrackingEvent& event) { Send("TrackBannerState", event); }
    static void TrackBannerClick(const AdTrackingEvent& event) { Send("TrackBannerClick", event); }
    static void TrackInterstitialState(const AdTrackingEvent& event) { Send("TrackInterstitialState", event); }
    static void TrackInterstitialShow(const AdTrackingEvent& event) { Send("TrackInterstitialShow", event); }
    static void TrackInterstitialClick(const AdTrackingEvent& event) { Send("TrackInterstitialClick", event); }
    static void TrackInterstitialComplete(const AdTrackingEvent& event) { Send("TrackInterstitialComplete", event); }
    static void TrackInterstitialFail(const AdTrackingEvent& event) { Send("TrackInterstitialFail", event); }
    static void TrackRewardedVideoState(const AdTrackingEvent& event) { Send("TrackRewardedVideoState", event); }
    static void TrackRewardedVideoShow(const AdTrackingEvent& event) { Send("TrackRewardedVideoShow", event); }
    static void TrackRewardedVideoClick(const AdTrackingEvent& event) { Send("TrackRewardedVideoClick", event); }
    static void TrackRewardedVideoComplete(const AdTrackingEvent& event) { Send("TrackRewardedVideoComplete", event); }
    static void TrackRewardedVideoFail(const AdTrackingEvent& event) { Send("TrackRewardedVideoFail", event); }

    static void Send(std::string_view operation, const AdTrackingEvent& event);
};

}  // namespace corvane
