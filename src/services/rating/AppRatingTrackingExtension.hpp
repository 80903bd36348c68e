#pragma once

#include <string_view>

namespace corvane {

class ITracking;

// The report of a rating request: the debug line "TrackRate: " and the trigger, and the event "rate" with
// "trigger".
class AppRatingTrackingExtension {
public:
    static void TrackRate(ITracking& tracking, std::string_view trigger);
};

}  // namespace corvane
