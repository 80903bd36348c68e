#pragma once

#include <optional>
#include <string_view>

namespace corvane {

class ITracking;

// Reports of the menus' buttons and switches.
class UiTrackingExtension {
public:
    // "gui_interaction" with "gui_element" = button and, when a value is given (an empty text counts),
    // "value" = value.
    static void TrackButtonClicked(ITracking& tracking, std::string_view button,
                                   std::optional<std::string_view> value = std::nullopt);
};

}  // namespace corvane
