/*
 * Formats one debug line about a skipped level and hands it to the tracking as a single logging
 * action.
 */
#include "level/skip/LevelSkipTrackingExtension.hpp"

#include <string>

#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void LevelSkipTrackingExtension::TrackLevelSkip(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                                const LevelMetaData& data) {
    // Built here and captured by value, so the action does not depend on data still existing or
    // being unchanged. A zero-based level 4 is printed as 5.
    const std::string line = "TrackLevelSkip(" + std::to_string(LevelService::Increment(level)) + ", " +
                             std::to_string(LevelService::Increment(shownLevel)) + ", " + (reused ? "True" : "False") +
                             ", " + data.ToString() + ")";
    tracking.Track({[line](ITracking& t) { t.Logger().Debug(line); }});
}

}  // namespace corvane
