#pragma once

#include <cstdint>

namespace corvane {

class ITracking;
struct LevelMetaData;

// The challenge reports, each a debug line on the hub's logger and (but for the restart) an event, handed to
// the hub in that order. Challenge numbers are 0-based here and reported 1-based. The ends of a challenge
// reuse the level-end event; the unlock has "challenge_unlock" with the cost and the balance read when the
// action runs.
class ChallengeTrackingExtension {
public:
    static void TrackChallengeLevelComplete(ITracking& tracking, int32_t level, const LevelMetaData& metaData);
    static void TrackChallengeLevelFail(ITracking& tracking, int32_t level, const LevelMetaData& metaData);
    static void TrackChallengeLevelRetry(ITracking& tracking, int32_t level, const LevelMetaData& metaData);
    static void TrackChallengeLevelRestart(ITracking& tracking, int32_t level, const LevelMetaData& metaData);
    static void TrackChallengeLevelUnlock(ITracking& tracking, int32_t level);
};

}  // namespace corvane
