/*
 * Turns changes of CompletedLevels into a block or an unblock at the ad service, passing this
 * system as the key for both calls.
 */
#include "level/LevelBlockAdsSystem.hpp"

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/standins/AdService.hpp"

namespace corvane {

LevelBlockAdsSystem::LevelBlockAdsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CompletedLevels().Added()), _contexts(contexts) {}

bool LevelBlockAdsSystem::Filter(GameEntity& entity) { return entity.hasCompletedLevels(); }

void LevelBlockAdsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    // The context's present value decides, once per batch: with MinLevelForAds at 3, a value of 2
    // blocks and 3 unblocks.
    GameContext& game = *_contexts.game;
    if (game.hasCompletedLevels() && game.completedLevels().Value >= _contexts.config->level()->MinLevelForAds())
        AdService::Instance().Unblock(this);
    else
        AdService::Instance().Block(this);
}

void LevelBlockAdsSystem::TearDown() { AdService::Instance().Unblock(this); }

}  // namespace corvane
