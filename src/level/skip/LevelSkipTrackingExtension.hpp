#pragma once

#include <cstdint>

namespace corvane {

class ITracking;
struct LevelMetaData;

// The trace of a skipped level. It sends no event of its own: the completion that follows reports the play
// with the result "skip".
class LevelSkipTrackingExtension {
public:
    // A debug line "TrackLevelSkip(level, shownLevel, reused, record)" with both numbers 1-based.
    static void TrackLevelSkip(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                               const LevelMetaData& data);
};

}  // namespace corvane
