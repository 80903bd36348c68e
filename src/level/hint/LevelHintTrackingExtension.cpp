/*
 * Sends a bought hint as one debug line and one Firebase event, both built from the same converted
 * values.
 */
#include "level/hint/LevelHintTrackingExtension.hpp"

#include <string>
#include <vector>

#include "level/LevelService.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void LevelHintTrackingExtension::TrackLevelHint(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused) {
    // Converted before the lambdas capture them by copy: a zero-based level 4 is sent as 5. The
    // text pointer can be copied too, as string literals live for the whole program.
    const int32_t l = LevelService::Increment(level);
    const int32_t s = LevelService::Increment(shownLevel);
    const char* r = reused ? "True" : "False";
    tracking.Track({
        [=](ITracking& t) {
            t.Logger().Debug("TrackLevelHint(" + std::to_string(l) + ", " + std::to_string(s) + ", " + r + ")");
        },
        [=](ITracking& t) {
            t.LogFirebaseEvent(1, "level_hint",
                               std::vector<sdk::Parameter>{{"level", l}, {"shown_level", s}, {"reused", r}});
        },
    });
}

}  // namespace corvane
