#include "puzzle/challenges/ChallengeEntities.hpp"

#include "level/LevelService.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

bool ChallengeEntities::IsChallengeLevel(GameContext& game) {
    return game.hasLevelType() && game.levelType().Value == LevelService::ChallengeType;
}

GameEntity* ChallengeEntities::Current(GameContext& game) {
    if (!game.hasCurrentLevel()) return nullptr;
    const ChallengeDifficulty difficulty =
        game.hasCurrentChallengeDifficulty() ? game.currentChallengeDifficulty().Value : ChallengeDifficulty::Normal;
    return game.GetEntityWithChallengeLevel(game.currentLevel().Value, difficulty);
}

}  // namespace corvane
