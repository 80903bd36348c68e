#pragma once

#include <cstdint>

namespace corvane {

class ITracking;

// The puzzle game's bonus-level report, until the game's tracking extension lands beside the tracking hub.
class QorTrackingExtension {
public:
    // A debug line "TrackBonusLevelUnlock : " + (index + 1), then "bonus_level_unlock" (version 1) with the
    // integer "level" = index + 1.
    static void TrackBonusLevelUnlock(ITracking& tracking, int32_t bonusIndex);
};

}  // namespace corvane
