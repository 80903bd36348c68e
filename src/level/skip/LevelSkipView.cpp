#include "level/skip/LevelSkipView.hpp"

#include <memory>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/skip/LevelSkipTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

bool LevelSkipView::CanUse() const { return !contexts().game->isLevelFailed(); }

void LevelSkipView::SkipLevel() { ShowVideo(Placement); }

void LevelSkipView::Grant() {
    GameContext& game = *contexts().game;
    std::shared_ptr<LevelMetaData> data;
    if (game.hasCurrentLevelMetaData()) {
        const CurrentLevelMetaData record = game.currentLevelMetaData();
        data = record.Data ? record.Data : std::make_shared<LevelMetaData>();
        data->Skipped = true;
        // The same record again, so that its change is seen and saved.
        game.ReplaceCurrentLevelMetaData(record.Level, record.Type, data);
    } else {
        data = std::make_shared<LevelMetaData>();
        data->Skipped = true;
    }

    const bool challenge = game.hasLevelType() && game.levelType().Value == LevelService::ChallengeType;
    const bool bonus = game.hasQorLevelType() && game.qorLevelType().Value == LevelService::BonusType;
    // A bonus level keeps its stars under its bonus index; the normal level of the same number is not its.
    if (bonus)
        LevelService::SetStarsForBonusLevel(game.hasQorBonusLevelIndex() ? game.qorBonusLevelIndex().Value : 0,
                                            SkipStars);
    else if (!challenge)
        LevelService::SetStarsForLevel(LevelService::CurrentLevel(), SkipStars);

    game.ReplaceLevelEndResult("skip");
    if (Tracking::Instance != nullptr)
        LevelSkipTrackingExtension::TrackLevelSkip(*Tracking::Instance, LevelService::CurrentLevel(),
                                                   LevelService::CompletedLevels(), game.isLevelReused(), *data);
    game.isLevelComplete(true);
    // A skipped bonus level ends as a won one: the game goes back to normal levels.
    if (bonus) {
        game.ReplaceQorLevelType(std::string(LevelService::NormalType));
        game.isQorFlagJustCompletedBonusLevel(true);
    }
}

}  // namespace corvane
