#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/Parameter.hpp"

#include "engine/DateTime.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/tracking/ParameterList.hpp"
#include "services/tracking/Pooled.hpp"

namespace corvane {

class IAdsTrackingParameters;
class ITracking;

// Turns every paid impression into the revenue events: "ad_revenue_paid", "ad_impression" and
// "custom_ad_impression" through the tracking hub (so the analytics consent holds them), then an ad-revenue
// record of the attribution SDK.
class MaxTrackingService {
public:
    MaxTrackingService(ITracking* firebaseTracking, IAdsTrackingParameters& adsTrackingParameters)
        : _firebaseTracking(firebaseTracking), _adsTrackingParameters(adsTrackingParameters) {}

    void TrackBannerRevenue(const std::string& country, const std::string& network, const std::string& adUnitId,
                            const std::string& creativeId, const std::string& placement,
                            const engine::DateTime& showTime, const std::string& funnel, double revenue,
                            const std::string& waterfallName, const std::string& testName, const std::string& format);
    void TrackInterstitialRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                  const std::string& country, const std::string& network, const std::string& adUnitId,
                                  const std::string& creativeId, const std::string& placement, double revenue,
                                  const engine::DateTime& showTime, const std::string& waterfallName,
                                  const std::string& testName, const std::string& format);
    void TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                   const std::string& country, const std::string& network, const std::string& adUnitId,
                                   const std::string& creativeId, const std::string& placement, double revenue,
                                   const engine::DateTime& showTime, const std::string& waterfallName,
                                   const std::string& testName, const std::string& format);
    // The attribution SDK's record, behind the analytics consent like the events.
    void TrackAdjustRevenue(double revenue, const std::string& network, const std::string& adUnit,
                            const std::string& placement);

private:
    // "ad_revenue_paid" with `parameters` and the pacing figures, the two impression events, the record.
    void Report(Pooled<ParameterList> parameters, const std::string& format, const std::string& network,
                const std::string& adUnitId, double revenue, const char* platformName, const std::string& placement);
    void SendImpressions(const std::string& format, const std::string& network, const std::string& adUnitId,
                         double revenue, const char* platformName);

    ITracking* _firebaseTracking;
    IAdsTrackingParameters& _adsTrackingParameters;
};

}  // namespace corvane
