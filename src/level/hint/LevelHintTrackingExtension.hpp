#pragma once

#include <cstdint>

namespace corvane {

class ITracking;

// The report of a bought framework hint.
class LevelHintTrackingExtension {
public:
    // A debug line "TrackLevelHint(level, shownLevel, reused)", then "level_hint" (version 1) with "level",
    // "shown_level" (both 1-based) and "reused" ("True"/"False").
    static void TrackLevelHint(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused);
};

}  // namespace corvane
