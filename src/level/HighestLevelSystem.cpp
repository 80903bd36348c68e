#include "level/HighestLevelSystem.hpp"

#include <algorithm>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/ltv/LtvService.hpp"

namespace corvane {

HighestLevelSystem::HighestLevelSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()), _contexts(contexts) {}

void HighestLevelSystem::Initialize() {
    LtvService::Instance().RegisterRetrievingFunction(
        LtvParam::MaxLevel, [] { return static_cast<int32_t>(LevelService::CompletedLevels()); });
}

bool HighestLevelSystem::Filter(GameEntity& entity) { return entity.hasCurrentLevel(); }

void HighestLevelSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();
    GameContext& game = *_contexts.game;
    if (game.hasLevelType() && game.levelType().Value != LevelService::NormalType) return;
    const int32_t low = std::min(LevelService::HighestLevel(), LevelService::CompletedLevels());
    const int32_t high = LevelService::LevelCount() - 1;
    const int32_t current = LevelService::CurrentLevel();
    // The floor can lie beyond the last authored level (a start beyond them, from a deep link or a game switch,
    // leaves HighestLevel at LevelCount): the cap holds over it.
    const int32_t frontier = current < low ? low : current;
    game.ReplaceHighestLevel(std::max(std::min(frontier, high), 0));
    if (Tracking::Instance != nullptr)
        Tracking::Instance->SetFirebaseUserProperty(
            "highest_level", std::to_string(static_cast<int64_t>(LevelService::CompletedLevels()) + 1));
}

}  // namespace corvane
