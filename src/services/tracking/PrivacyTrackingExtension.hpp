#pragma once

#include <string>

#include "engine/TimeSpan.hpp"

namespace corvane {

class ITracking;
struct LtvPredictionResponse;

// The lifetime-value and conversion-value reports.
class PrivacyTrackingExtension {
public:
    // A debug line "TrackLtv: <value>", the user property "user_ltv" and the event "user_ltv" ("value", "currency").
    static void TrackLtv(ITracking& tracking, double ltv);
    // A debug line, the attribution event with the conversion-value token, the user properties
    // ("conversion_value" only within 48 hours of the install, "conversion_value_coarse" within 35 days,
    // "predicted_ltv" and "segment" always) and the event "ltv_prediction". Seconds since install are whole.
    static void TrackConversionValue(ITracking& tracking, const LtvPredictionResponse& prediction,
                                     engine::TimeSpan timeSinceInstall, const std::string& countryCode,
                                     const std::string& apiVersion);
};

}  // namespace corvane
