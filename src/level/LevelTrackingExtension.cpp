/*
 * Turns level starts, ends and the completion of all levels into tracking calls. Each public call
 * hands Track a pair of callables, one writing a debug line and one logging the Firebase event.
 * Complete, retry and fail all pass through TrackLevelEnd, which adds a result word and leads to
 * TrackFirebaseLevelEnd. Arguments are captured by value, but the start time, previous result,
 * level type and meta data are read from the game context when the Firebase callable runs, so they
 * must be in place by then.
 */
#include "level/LevelTrackingExtension.hpp"

#include <vector>

#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingEvents.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"

namespace corvane {

namespace {

// Flags travel as capitalised text, not as numbers, in both the debug lines and the event
// parameters.
const char* Bool(bool value) { return value ? "True" : "False"; }

// A missing timestamp component gives 0, so the parameter is present in every start and end event.
int64_t StartTimestamp(GameContext& game) {
    return game.hasLevelStartTimestamp() ? game.levelStartTimestamp().Value.ToUnixSeconds() : 0;
}

std::string Str(std::string_view text) { return std::string(text); }

}  // namespace

// Callers pass levels counted from one lower than reported: level 11 with shownLevel 3 goes out as
// level_id 12 and level 4. The previous result is read from the level end result component, so
// that must still hold the earlier level's outcome when the Firebase callable runs.
void LevelTrackingExtension::TrackLevelStart(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                             const std::string& levelType) {
    const int32_t l = LevelService::Increment(level);
    const int32_t s = LevelService::Increment(shownLevel);
    // Both callables copy what they need, so neither depends on the caller's level type string
    // staying alive.
    tracking.Track({
        [=](ITracking& t) {
            t.Logger().Debug("TrackLevelStart(" + std::to_string(l) + ", " + std::to_string(s) + ", " + Bool(reused) +
                             ", " + levelType + ")");
        },
        [=](ITracking& t) {
            GameContext& game = *Contexts::sharedInstance().game;
            // Without an end result component no level has ended that this code can see, and
            // "app_start" stands in for the result.
            const std::string previous = game.hasLevelEndResult() ? game.levelEndResult().Value : "app_start";
            t.LogFirebaseEvent(2, LevelTrackingEvents::EventLevelStart,
                               std::vector<sdk::Parameter>{
                                   {Str(LevelTrackingEvents::LevelParamLevelId), l},
                                   {Str(LevelTrackingEvents::ParameterLevel), s},
                                   {Str(LevelTrackingEvents::LevelParamReused), Bool(reused)},
                                   {Str(LevelTrackingEvents::LevelParamStartTimestamp), StartTimestamp(game)},
                                   {Str(LevelTrackingEvents::LevelParamPreviousResult), previous},
                                   {Str(LevelTrackingEvents::LevelParamProgression), levelType},
                               });
        },
    });
}

// Shared path of the three ways a level ends. The operation only labels the debug line; the result
// is what tells the events apart in analytics. Levels are raised by one here, so the wrappers must
// pass them on untouched or they would be counted up twice.
void LevelTrackingExtension::TrackLevelEnd(ITracking& tracking, const char* operation, int32_t level,
                                           int32_t shownLevel, bool reused, const LevelMetaData& data,
                                           const std::string& result) {
    const int32_t l = LevelService::Increment(level);
    const int32_t s = LevelService::Increment(shownLevel);
    // Captured as a string of its own, so the callable holds the text and not the caller's
    // pointer.
    const std::string name = operation;
    tracking.Track({
        [=](ITracking& t) {
            t.Logger().Debug(name + "(" + std::to_string(l) + ", " + std::to_string(s) + ", " + Bool(reused) + ", " +
                             data.ToString() + ")");
        },
        [=](ITracking& t) { TrackFirebaseLevelEnd(t, l, s, reused, data, result); },
    });
}

// A skipped level counts as a completion but reports "skip", so analytics can separate it from a
// level really won, which reports "complete".
void LevelTrackingExtension::TrackLevelComplete(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                                const LevelMetaData& data) {
    TrackLevelEnd(tracking, "TrackLevelComplete", level, shownLevel, reused, data, data.Skipped ? "skip" : "complete");
}

// Sent as a level end with the result "retry"; the play record supplies the duration and hint of
// the attempt being given up.
void LevelTrackingExtension::TrackLevelRetry(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                             const LevelMetaData& data) {
    TrackLevelEnd(tracking, "TrackLevelRetry", level, shownLevel, reused, data, "retry");
}

// Differs from a retry only in the debug label and the result "fail".
void LevelTrackingExtension::TrackLevelFail(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                            const LevelMetaData& data) {
    TrackLevelEnd(tracking, "TrackLevelFail", level, shownLevel, reused, data, "fail");
}

// Only currentLevel is raised by one; the two totals are counts already and go out as given. With
// currentLevel 49 and both totals 50, the event carries 50 three times. The reused flag appears in
// the debug line but is not a parameter of the event.
void LevelTrackingExtension::TrackAllLevelsCompleted(ITracking& tracking, int32_t currentLevel,
                                                     int32_t totalCompletedLevels, int32_t totalOriginalLevels,
                                                     bool reused) {
    const int32_t l = LevelService::Increment(currentLevel);
    tracking.Track({
        [=](ITracking& t) {
            t.Logger().Debug("TrackAllLevelsCompleted(Current Level: " + std::to_string(l) +
                             ", Total Completed Levels: " + std::to_string(totalCompletedLevels) +
                             ", Total Original Levels: " + std::to_string(totalOriginalLevels) +
                             ", Is Level Reused: " + Bool(reused) + ")");
        },
        [=](ITracking& t) {
            t.LogFirebaseEvent(1, LevelTrackingEvents::LevelAllComplete,
                               std::vector<sdk::Parameter>{
                                   {Str(LevelTrackingEvents::LevelParamLevel), l},
                                   {Str(LevelTrackingEvents::LevelParamCompletedLevels), totalCompletedLevels},
                                   {Str(LevelTrackingEvents::LevelParamTotalLevels), totalOriginalLevels},
                               });
        },
    });
}

// Expects level numbers that TrackLevelEnd has already raised by one, and adds nothing itself.
// Duration and hint come from the copied play record, so later changes to the record on the board
// do not reach them, while the remaining context values are those held at the time of this call.
void LevelTrackingExtension::TrackFirebaseLevelEnd(ITracking& tracking, int32_t level, int32_t shownLevel, bool reused,
                                                   const LevelMetaData& data, const std::string& result) {
    GameContext& game = *Contexts::sharedInstance().game;
    // Without a level type component the progression is sent empty rather than left out.
    const std::string progression = game.hasLevelType() ? game.levelType().Value : std::string();
    // Each of the three meta values falls back to 0 on its own, so a receiver cannot tell a
    // missing component from one that stores 0.
    const int32_t meta1 = game.hasLevelTrackingMetaData1() ? game.levelTrackingMetaData1().Value : 0;
    const int32_t meta2 = game.hasLevelTrackingMetaData2() ? game.levelTrackingMetaData2().Value : 0;
    const int32_t meta3 = game.hasLevelTrackingMetaData3() ? game.levelTrackingMetaData3().Value : 0;
    // The list has the same shape for every result, because each optional value has a fallback
    // above or in StartTimestamp. Duration is widened from float to double without rounding.
    tracking.LogFirebaseEvent(3, LevelTrackingEvents::EventLevelEnd,
                              std::vector<sdk::Parameter>{
                                  {Str(LevelTrackingEvents::LevelParamLevel), level},
                                  {Str(LevelTrackingEvents::LevelParamLevelId), level},
                                  {Str(LevelTrackingEvents::ParameterLevel), shownLevel},
                                  {Str(LevelTrackingEvents::LevelParamReused), Bool(reused)},
                                  {Str(LevelTrackingEvents::LevelParamDuration), static_cast<double>(data.Duration)},
                                  {Str(LevelTrackingEvents::LevelParamHint), Bool(data.Hint)},
                                  {Str(LevelTrackingEvents::LevelParamProgression), progression},
                                  {Str(LevelTrackingEvents::LevelParamStartTimestamp), StartTimestamp(game)},
                                  {Str(LevelTrackingEvents::LevelParamEndResult), result},
                                  {Str(LevelTrackingEvents::LevelParamMetaData1), meta1},
                                  {Str(LevelTrackingEvents::LevelParamMetaData2), meta2},
                                  {Str(LevelTrackingEvents::LevelParamMetaData3), meta3},
                              });
}

}  // namespace corvane
