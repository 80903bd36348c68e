#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class ITracking;
struct LevelMetaData;

// The level reports: a debug line on the hub's logger, then the analytics event, both handed to the hub
// (which runs them once consent is known). Levels are content indexes, shown levels completed-level counts;
// both are reported 1-based. Values from the Game context (start time, previous result, level type, the
// three free numbers) are read when the event is built.
class LevelTrackingExtension {
public:
    static void TrackLevelStart(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                const std::string& levelType);
    static void TrackLevelComplete(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                   const LevelMetaData& data);
    static void TrackLevelRetry(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                const LevelMetaData& data);
    static void TrackLevelFail(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                               const LevelMetaData& data);
    static void TrackAllLevelsCompleted(ITracking& tracking, int32_t currentLevel, int32_t totalCompletedLevels,
                                        int32_t totalOriginalLevels, bool reused);
    // Builds and logs the level-end event; level and shownLevel are already 1-based.
    static void TrackFirebaseLevelEnd(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                      const LevelMetaData& data, const std::string& result);

private:
    static void TrackLevelEnd(ITracking& tracking, const char* operation, int32_t level, int32_t shownLevel,
                              bool reused, const LevelMetaData& data, const std::string& result);
};

}  // namespace corvane
