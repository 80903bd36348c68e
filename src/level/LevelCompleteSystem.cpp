/*
 * When the LevelComplete flag is added, turns the play record into an end result, up to two
 * tracking reports and the call to the provider. Progress is only read here, so the reports carry
 * the numbers from before LevelService moves past the won level.
 */
#include "level/LevelCompleteSystem.hpp"

#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/extensions/IntExtensions.hpp"

namespace corvane {

LevelCompleteSystem::LevelCompleteSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

void LevelCompleteSystem::Initialize() {
    _contexts.game->ReplaceLevelCompletePopupDelay(_contexts.config->level()->WinAnimationDuration());
}

// The flag is checked on the context, so a win cleared before this system runs is dropped.
bool LevelCompleteSystem::Filter(GameEntity& /*entity*/) { return _contexts.game->isLevelComplete(); }

void LevelCompleteSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    const auto& record = game.currentLevelMetaData();
    // Missing data counts as a fresh record, which gives the result "complete".
    const LevelMetaData data = record.Data ? *record.Data : LevelMetaData{};
    game.ReplaceLevelEndResult(data.Skipped ? "skip" : "complete");
    // A missing LevelType counts as normal. Other types still get their end result and
    // presentation, but no reports.
    const bool normal = !game.hasLevelType() || game.levelType().Value == LevelService::NormalType;
    if (normal && Tracking::Instance != nullptr) {
        const bool reused = game.isLevelReused();
        LevelTrackingExtension::TrackLevelComplete(*Tracking::Instance, LevelService::CurrentLevel(),
                                                   LevelService::CompletedLevels(), reused, data);
        if (LevelService::IsAtLevelCap()) {
            // The sequence starts at LevelCount - 1 and steps by the repeating levels. With 50
            // levels and a removed fraction of 0.5, 25 repeat, so the cycle ends fall at 49, 74
            // and 99.
            const bool endOfCycle = IntExtensions::IsInIntervalSequence(
                LevelService::CompletedLevels(), LevelService::LevelCount() - 1, LevelService::RepeatingLevelCount());
            if (!reused || endOfCycle)
                LevelTrackingExtension::TrackAllLevelsCompleted(*Tracking::Instance, LevelService::CurrentLevel(),
                                                                LevelService::CompletedLevels(),
                                                                LevelService::LevelCount(), reused);
        }
    }
    game.levelProvider().Value->OnLevelComplete(LevelService::CurrentLevel());
}

}  // namespace corvane
