/*
 * Hands the tracking hub two actions, a debug line and the screen-view event. Both capture their
 * strings by value, so they stay valid even if they run after this function returns. Without an
 * active game, the class parameter is still sent, with an empty text.
 */
#include "ui/modal/ModalTrackingExtension.hpp"

#include <vector>

#include "sdk/analytics/Parameter.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void ModalTrackingExtension::TrackScreen(ITracking& tracking, const std::optional<std::string>& game,
                                         const std::string& screen) {
    const std::string gameText = game.value_or(std::string());
    tracking.Track({
        [gameText, screen](ITracking& hub) {
            hub.Logger().Debug("TrackScreen Game: " + gameText + " Screen: " + screen);
        },
        [gameText, screen](ITracking& hub) {
            std::vector<sdk::Parameter> parameters;
            parameters.emplace_back(ParameterScreenName, screen);
            parameters.emplace_back(ParameterScreenClass, gameText);
            hub.LogFirebaseEvent(1, EventScreenView, parameters);
        },
    });
}

}  // namespace corvane
