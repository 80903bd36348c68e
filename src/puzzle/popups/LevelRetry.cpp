/*
 * Ends a running attempt as a retry, or restarts a bonus level, by writing to the shared game
 * context. Retry leaves the restart to its caller: it records the attempt first and then hands the
 * caller's callback to the interstitial step. StartBonusLevelAgain writes the start request itself
 * and leaves the play record alone.
 */
#include "puzzle/popups/LevelRetry.hpp"

#include <memory>
#include <utility>

#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "analytics/tracking/Tracking.hpp"

namespace corvane {

bool LevelRetry::IsBonusLevel(Contexts& contexts) {
    GameContext& game = *contexts.game;
    return game.hasQorLevelType() && game.qorLevelType().Value == LevelService::BonusType;
}

void LevelRetry::StartBonusLevelAgain(Contexts& contexts) {
    GameContext& game = *contexts.game;
    game.ReplaceQorLevelType(std::string(LevelService::BonusType));
    // Without a stored bonus index the restart falls back to index 0.
    game.ReplaceStartLevel(game.hasQorBonusLevelIndex() ? game.qorBonusLevelIndex().Value : 0);
    contexts.gameState->isStartRound(true);
}

bool LevelRetry::Retry(Contexts& contexts, std::function<void()> done) {
    GameContext& game = *contexts.game;
    // On false `done` has been dropped and will not run, so the caller must not wait for it.
    if (game.isLevelComplete() || game.isLevelFailed()) return false;
    if (game.hasCurrentLevelMetaData()) {
        const CurrentLevelMetaData record = game.currentLevelMetaData();
        // A record without data gets a fresh one, so that the count and the report below have
        // something to work on.
        std::shared_ptr<LevelMetaData> data = record.Data ? record.Data : std::make_shared<LevelMetaData>();
        data->Retries = LevelService::Increment(data->Retries);
        // The same record again, so that its change is seen.
        game.ReplaceCurrentLevelMetaData(record.Level, record.Type, data);
        game.ReplaceLevelEndResult("retry");
        if (Tracking::Instance != nullptr) {
            // Reported after the increment, so the data already includes this retry.
            LevelTrackingExtension::TrackLevelRetry(*Tracking::Instance, LevelService::CurrentLevel(),
                                                    LevelService::CompletedLevels(), game.isLevelReused(), *data);
        }
    } else {
        game.ReplaceLevelEndResult("retry");
    }
    LevelAds::ShowInterstitial(LevelAds::LevelRetry, std::move(done));
    return true;
}

}  // namespace corvane
