#pragma once

#include "services/ads/AdsTrackingExtension.hpp"

namespace corvane {

class ITracking;

// Hands the ad events to the analytics feature's reports, through the tracking hub (so the analytics consent
// holds them).
class AdsTrackingSink : public IAdsTrackingSink {
public:
    explicit AdsTrackingSink(ITracking& tracking) : _tracking(tracking) {}
    void Track(std::string_view operation, const AdTrackingEvent& event) override;

private:
    ITracking& _tracking;
};

}  // namespace corvane
