/*
 * Builds the reports of challenge progress as lists of deferred actions for the tracking hub. Two
 * helpers make the shared actions: one writes a debug line, the other sends the level-end event.
 * The public methods choose the result word and hand both over in a single Track call. The unlock
 * builds its own pair, because it looks up the challenge and the wallet.
 */
#include "puzzle/challenges/ChallengeTrackingExtension.hpp"

#include <string>
#include <vector>

#include "analytics/tracking/Tracking.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/backend/BackendService.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

// The text is put together at once and the lambda holds its own copy, so the action does not
// depend on `data` still existing when it runs. The last number is one less than Retries: a
// Retries of 3 prints as 2.
TrackingAction DebugLine(const char* operation, int32_t n, const LevelMetaData& data) {
    const std::string line = std::string(operation) + "(" + std::to_string(n) + ", " +
                             Tracking::FormatNumber(data.Duration) + ", " + std::to_string(data.Fails) + ", " +
                             std::to_string(data.Retries - 1) + ")";
    return [line](ITracking& t) { t.Logger().Debug(line); };
}

// Captures copies of the number, the metadata and the result, since references would dangle if the
// action ran after the caller had returned. The same 1-based number fills both number arguments.
TrackingAction LevelEnd(int32_t n, const LevelMetaData& data, const std::string& result) {
    return [n, data, result](ITracking& t) {
        LevelTrackingExtension::TrackFirebaseLevelEnd(t, n, n, false, data, result);
    };
}

}  // namespace

void ChallengeTrackingExtension::TrackChallengeLevelComplete(ITracking& tracking, int32_t level,
                                                             const LevelMetaData& metaData) {
    const int32_t n = level + 1;
    // A skipped level reports "skip" here and in the fail report alike, so Skipped outranks the
    // outcome.
    tracking.Track({DebugLine("TrackChallengeLevelComplete", n, metaData),
                    LevelEnd(n, metaData, metaData.Skipped ? "skip" : "complete")});
}

void ChallengeTrackingExtension::TrackChallengeLevelFail(ITracking& tracking, int32_t level,
                                                         const LevelMetaData& metaData) {
    const int32_t n = level + 1;
    tracking.Track(
        {DebugLine("TrackChallengeLevelFail", n, metaData), LevelEnd(n, metaData, metaData.Skipped ? "skip" : "fail")});
}

void ChallengeTrackingExtension::TrackChallengeLevelRetry(ITracking& tracking, int32_t level,
                                                          const LevelMetaData& metaData) {
    const int32_t n = level + 1;
    tracking.Track({DebugLine("TrackChallengeLevelRetry", n, metaData), LevelEnd(n, metaData, "retry")});
}

void ChallengeTrackingExtension::TrackChallengeLevelRestart(ITracking& tracking, int32_t level,
                                                            const LevelMetaData& metaData) {
    tracking.Track({DebugLine("TrackChallengeLevelRestart", level + 1, metaData)});
}

void ChallengeTrackingExtension::TrackChallengeLevelUnlock(ITracking& tracking, int32_t level) {
    const int32_t n = level + 1;
    tracking.Track({
        [n](ITracking& t) { t.Logger().Debug("TrackChallengeLevelUnlock(" + std::to_string(n) + ")"); },
        [level, n](ITracking& t) {
            // The lookup needs the 0-based `level`, while the event carries `n`: level 4 is looked
            // up as 4 and reported as 5. Difficulty falls back to Normal, and a missing entity,
            // cost or wallet gives 0.
            Contexts& contexts = Contexts::sharedInstance();
            GameContext& game = *contexts.game;
            const ChallengeDifficulty difficulty = game.hasCurrentChallengeDifficulty()
                                                       ? game.currentChallengeDifficulty().Value
                                                       : ChallengeDifficulty::Normal;
            const GameEntity* challenge = game.GetEntityWithChallengeLevel(level, difficulty);
            const int32_t amount =
                challenge != nullptr && challenge->hasChallengeCosts() ? challenge->challengeCosts().Value : 0;
            const IBackendWallet* wallet = BackendService::Instance().GetWallet();
            const int32_t balance = wallet != nullptr ? wallet->GetBalance("GC") : 0;
            t.LogFirebaseEvent(1, "challenge_unlock",
                               std::vector<sdk::Parameter>{{"level", n}, {"amount", amount}, {"balance", balance}});
        },
    });
}

}  // namespace corvane
