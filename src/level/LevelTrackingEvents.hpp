/*
 * Fixed texts for level event names, parameter keys and end results' key, which the tracking code
 * copies into strings and sends unchanged, so editing a value changes what analytics receives.
 */
#pragma once

#include <string_view>

namespace corvane {

// The vocabulary of the level analytics.
class LevelTrackingEvents {
public:
    static constexpr std::string_view LevelAllComplete = "level_all_complete";
    static constexpr std::string_view LevelStart = "level_start";
    static constexpr std::string_view LevelComplete = "level_complete";
    static constexpr std::string_view LevelFail = "level_fail";
    static constexpr std::string_view LevelRetry = "level_retry";
    static constexpr std::string_view LevelParamLevel = "level";
    static constexpr std::string_view LevelParamCompletedLevels = "completed_levels";
    static constexpr std::string_view LevelParamTotalLevels = "total_levels";
    static constexpr std::string_view LevelParamShownLevel = "shown_level";
    static constexpr std::string_view LevelParamReused = "reused";
    // Carries the Duration that LevelTimerSystem counts, so paused or covered time is left out.
    static constexpr std::string_view LevelParamDuration = "duration";
    static constexpr std::string_view LevelParamFails = "fails";
    static constexpr std::string_view LevelParamRetries = "retries";
    static constexpr std::string_view LevelParamSkipped = "skipped";
    static constexpr std::string_view LevelParamHint = "hint";
    // Carries the level number, while ParameterLevel carries the shown level.
    static constexpr std::string_view LevelParamLevelId = "level_id";
    // How the level before ended, or "app_start" when no end result is held yet.
    static constexpr std::string_view LevelParamPreviousResult = "previous_result";
    // The start event takes this from its caller, the end event from the level type component.
    static constexpr std::string_view LevelParamProgression = "progression";
    static constexpr std::string_view LevelParamChallengeType = "challenge_type";
    static constexpr std::string_view LevelParamChallengeMoves = "challenge_moves_left";
    static constexpr std::string_view LevelParamChallengeTime = "challenge_time_left";
    // Unix seconds, 0 when no start time is held.
    static constexpr std::string_view LevelParamStartTimestamp = "level_start_ts";
    // One of "complete", "skip", "retry" or "fail".
    static constexpr std::string_view LevelParamEndResult = "result";
    static constexpr std::string_view LevelParamMetaData1 = "meta_data1";
    static constexpr std::string_view LevelParamMetaData2 = "meta_data2";
    static constexpr std::string_view LevelParamMetaData3 = "meta_data3";
    static constexpr std::string_view LevelParamCurrentSessionLength = "current_session_length";
    static constexpr std::string_view LevelParamCurrencyReceived = "currency_received";

    // The analytics service's predefined names.
    static constexpr std::string_view EventLevelStart = "level_start";
    // Completions, skips, retries and fails share this one event and differ by
    // LevelParamEndResult.
    static constexpr std::string_view EventLevelEnd = "level_end";
    static constexpr std::string_view ParameterLevel = "level";
};

}  // namespace corvane
