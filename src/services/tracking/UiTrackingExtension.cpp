/*
 * Turns one press into two reports given to the hub in a single call, a debug line and an
 * analytics event, each with its own copy of the texts.
 */
#include "services/tracking/UiTrackingExtension.hpp"

#include <string>
#include <vector>

#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void UiTrackingExtension::TrackButtonClicked(ITracking& tracking, std::string_view button,
                                             std::optional<std::string_view> value) {
    // The views may point at text that is gone by the time a queued report runs, so the lambdas
    // capture owned strings.
    std::string buttonText(button);
    std::optional<std::string> valueText;
    if (value) valueText = std::string(*value);
    tracking.Track({
        [buttonText, valueText](ITracking& hub) {
            // A missing value and an empty one look the same in this line; only the event below
            // tells them apart.
            hub.Logger().Debug("TrackButtonClicked Button: " + buttonText + " Value: " + valueText.value_or(""));
        },
        [buttonText, valueText](ITracking& hub) {
            std::vector<sdk::Parameter> parameters;
            parameters.emplace_back("gui_element", buttonText);
            if (valueText) parameters.emplace_back("value", *valueText);
            hub.LogFirebaseEvent(1, "gui_interaction", parameters);
        },
    });
}

}  // namespace corvane
