#pragma once

#include <optional>
#include <string>

namespace corvane {

class ITracking;

// Reports a change of the visible screen to analytics (consent-gated like every tracking call).
class ModalTrackingExtension {
public:
    // The analytics back end's screen-view event and its parameters.
    static constexpr const char* EventScreenView = "screen_view";
    static constexpr const char* ParameterScreenName = "screen_name";
    static constexpr const char* ParameterScreenClass = "screen_class";

    // A debug line "TrackScreen Game: <game> Screen: <screen>" and the screen-view event (version 1) with the
    // screen as its name and the game as its class (empty when no game is active).
    static void TrackScreen(ITracking& tracking, const std::optional<std::string>& game, const std::string& screen);
};

}  // namespace corvane
