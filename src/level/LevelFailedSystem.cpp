/*
 * Reacts when the LevelFailed flag is set or cleared and catches up with a reloaded save in both
 * cases, but records, reports and presents a loss only while the flag is set.
 */
#include "level/LevelFailedSystem.hpp"

#include <memory>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

LevelFailedSystem::LevelFailedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelFailed().AddedOrRemoved()), _contexts(contexts) {}

bool LevelFailedSystem::Filter(GameEntity& /*entity*/) { return true; }

void LevelFailedSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    // This must come before the record is read: it can replace the record with the stored one, and
    // a fail counted earlier would be lost.
    LevelService::CatchUpWithReload();
    GameContext& game = *_contexts.game;
    if (!game.isLevelFailed()) return;
    const auto record = game.currentLevelMetaData();
    std::shared_ptr<LevelMetaData> data = record.Data ? record.Data : std::make_shared<LevelMetaData>();
    // The increment lands in the object the component already shares, so the Replace below is what
    // signals the change. The report comes later and includes this loss: the first one shows Fails
    // as 1.
    data->Fails = LevelService::Increment(data->Fails);
    game.ReplaceCurrentLevelMetaData(record.Level, record.Type, data);
    game.ReplaceLevelEndResult("fail");
    const bool normal = !game.hasLevelType() || game.levelType().Value == LevelService::NormalType;
    if (normal && Tracking::Instance != nullptr)
        LevelTrackingExtension::TrackLevelFail(*Tracking::Instance, LevelService::CurrentLevel(),
                                               LevelService::CompletedLevels(), game.isLevelReused(), *data);
    game.levelProvider().Value->OnLevelFailed(LevelService::CurrentLevel());
}

}  // namespace corvane
