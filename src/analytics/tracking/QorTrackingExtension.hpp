#pragma once

#include <cstdint>

namespace corvane {

class ITracking;

// The puzzle game's level milestones. Each takes a 0-based index and reports level L = index + 1: a debug line
// "<Operation> : L", then (level complete only) an attribution event with the callback parameter "level" = L,
// a social app event with "level" = L as text, and a Firebase event (version 1) with the integer "level" = L.
class QorTrackingExtension {
public:
    static void TrackLevelComplete(ITracking& tracking, int32_t levelIndex);
    static void TrackAllLevelsCompleted(ITracking& tracking, int32_t levelIndex);
    static void TrackBonusLevelComplete(ITracking& tracking, int32_t levelIndex);
    static void TrackBonusLevelUnlock(ITracking& tracking, int32_t bonusLevelIndex);
    static void TrackBonusLevelUnlockBanner(ITracking& tracking, int32_t bonusLevelIndex);
    static void TrackLevelSkip(ITracking& tracking, int32_t levelIndex);
    static void TrackLevelRetry(ITracking& tracking, int32_t levelIndex);
    static void TrackTutorialComplete(ITracking& tracking, int32_t levelIndex);
    static void TrackLevelHint(ITracking& tracking, int32_t levelIndex);
};

}  // namespace corvane
