/*
 * Drops the hint once the completed-level count differs from the one stored with it: a hint stored
 * at 7 survives another 7 and goes at 8.
 */
#include "level/hint/RemoveLevelHintSystem.hpp"

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

RemoveLevelHintSystem::RemoveLevelHintSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CompletedLevels().Added()), _contexts(contexts) {}

bool RemoveLevelHintSystem::Filter(GameEntity& entity) {
    return entity.hasCompletedLevels() && _contexts.game->hasLevelHint();
}

void RemoveLevelHintSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();
    // Looks for the hint again, since the answer from Filter dates from before the catch-up call.
    if (_contexts.game->hasLevelHint() && _contexts.game->levelHint().Value != LevelService::CompletedLevels())
        _contexts.game->RemoveLevelHint();
}

}  // namespace corvane
