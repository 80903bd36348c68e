/*
 * Reports an unlocked bonus level through two tracking actions, a debug line and an analytics
 * event.
 */
#include "level/standins/QorTrackingExtension.hpp"

#include <string>

#include "level/LevelService.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

void QorTrackingExtension::TrackBonusLevelUnlock(ITracking& tracking, int32_t bonusIndex) {
    // Computed once, so both actions carry the same number: index 0 is reported as 1.
    const int32_t level = LevelService::Increment(bonusIndex);
    tracking.Track({
        [level](ITracking& t) { t.Logger().Debug("TrackBonusLevelUnlock : " + std::to_string(level)); },
        [level](ITracking& t) { t.LogFirebaseEvent(1, "bonus_level_unlock", "level", level); },
    });
}

}  // namespace corvane
