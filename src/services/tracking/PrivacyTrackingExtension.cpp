/*
 * Reports lifetime-value figures to several receivers: the log, Firebase user properties and
 * events, and for predictions also Adjust. Each method formats its numbers once up front, then
 * queues one action per receiver. The actions capture copies and use the hub passed to them when
 * they run, so none depends on the caller's arguments still existing.
 */
#include "services/tracking/PrivacyTrackingExtension.hpp"

#include <cstdint>
#include <vector>

#include "sdk/analytics/Adjust.hpp"
#include "services/extensions/InvariantText.hpp"
#include "services/logging/ILogger.hpp"
#include "services/ltv/LtvPrediction.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

namespace corvane {

void PrivacyTrackingExtension::TrackLtv(ITracking& tracking, double ltv) {
    // The log and the user property share this text, while the event below sends the number
    // itself.
    const std::string text = InvariantText::Double(ltv);
    tracking.Track({
        [text](ITracking& t) { t.Logger().Debug("TrackLtv: " + text); },
        [text](ITracking& t) { t.SetFirebaseUserProperty("user_ltv", text); },
        [ltv](ITracking& t) {
            t.LogFirebaseEvent(1, "user_ltv", {sdk::Parameter("value", ltv), sdk::Parameter("currency", "USD")});
        },
    });
}

void PrivacyTrackingExtension::TrackConversionValue(ITracking& tracking, const LtvPredictionResponse& prediction,
                                                    engine::TimeSpan timeSinceInstall, const std::string& countryCode,
                                                    const std::string& apiVersion) {
    // The cast drops the fraction, so 90.9 seconds are reported as 90.
    const auto seconds = static_cast<int64_t>(timeSinceInstall.TotalSeconds());
    // Hours keep their fraction, because the limits below are compared with the exact age: 172,800
    // seconds give 48.0, and one second less is still under 48.
    const double hours = timeSinceInstall.TotalSeconds() / 3600.0;
    const std::string secondsText = InvariantText::Int(seconds);
    const std::string predicted = InvariantText::Float(prediction.predictedLtv);
    const std::string value = InvariantText::Int(prediction.conversionValue);
    const LtvPredictionResponse p = prediction;
    // Capturing by value copies the strings behind the reference parameters too, so country code
    // and API version survive until consent is known.
    tracking.Track({
        [=](ITracking& t) {
            t.Logger().Debug("TrackConversionValue, seconds_since_install: " + secondsText +
                             ", predicted_ltv: " + predicted + ", conversion_value: " + value +
                             ", conversion_value_coarse: " + p.conversionValueCoarse + ", segment: " + p.segment +
                             ", model_version: " + p.modelVersion + ", country_id: " + countryCode +
                             ", api_version: " + apiVersion);
        },
        [=](ITracking& t) {
            // The event token is read from the hub's configuration when the action runs, not when
            // it is queued.
            sdk::AdjustEvent event(t.TrackingServiceConfig().AdjustConversionValue());
            event.addCallbackParameter("seconds_since_install", secondsText);
            event.addCallbackParameter("predicted_ltv", predicted);
            event.addCallbackParameter("conversion_value", value);
            event.addCallbackParameter("conversion_value_coarse", p.conversionValueCoarse);
            event.addCallbackParameter("segment", p.segment);
            event.addCallbackParameter("country_id", countryCode);
            event.addCallbackParameter("api_version", apiVersion);
            sdk::Adjust::trackEvent(event);
        },
        [=](ITracking& t) {
            // The fine value is set only during the first 48 hours after install and the coarse
            // one during the first 35 days (840 hours). At 50 hours only the coarse one is still
            // updated; the last two properties have no limit. The age is the one at the call, so
            // waiting in the queue does not change which are set.
            if (hours < 48.0) t.SetFirebaseUserProperty("conversion_value", value);
            if (hours < 35.0 * 24.0) t.SetFirebaseUserProperty("conversion_value_coarse", p.conversionValueCoarse);
            t.SetFirebaseUserProperty("predicted_ltv", predicted);
            t.SetFirebaseUserProperty("segment", p.segment);
        },
        [=](ITracking& t) {
            // Numbers stay numeric here, widened to double or int64, whereas the Adjust event
            // above receives them as formatted text. The seconds are the same truncated count in
            // both.
            t.LogFirebaseEvent(1, "ltv_prediction",
                               {sdk::Parameter("seconds_since_install", seconds),
                                sdk::Parameter("predicted_ltv", static_cast<double>(p.predictedLtv)),
                                sdk::Parameter("conversion_value", static_cast<int64_t>(p.conversionValue)),
                                sdk::Parameter("conversion_value_coarse", p.conversionValueCoarse),
                                sdk::Parameter("segment", p.segment), sdk::Parameter("model_version", p.modelVersion),
                                sdk::Parameter("country_id", countryCode), sdk::Parameter("api_version", apiVersion)});
        },
    });
}

}  // namespace corvane
