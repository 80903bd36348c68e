/*
 * Looks up the running challenge in the game context: the current level's number and the
 * difficulty form the key, and CurrentOfType puts the level type and mode checks around that
 * lookup.
 */
#include "puzzle/challenges/ChallengeEntities.hpp"

#include "level/LevelService.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

bool ChallengeEntities::IsChallengeLevel(GameContext& game) {
    return game.hasLevelType() && game.levelType().Value == LevelService::ChallengeType;
}

// The level type is not checked here, so a normal level with the same number can also yield a
// challenge; CurrentOfType checks it first.
GameEntity* ChallengeEntities::Current(GameContext& game) {
    if (!game.hasCurrentLevel()) return nullptr;
    const ChallengeDifficulty difficulty =
        game.hasCurrentChallengeDifficulty() ? game.currentChallengeDifficulty().Value : ChallengeDifficulty::Normal;
    return game.GetEntityWithChallengeLevel(game.currentLevel().Value, difficulty);
}

GameEntity* ChallengeEntities::CurrentOfType(GameContext& game, const char* type) {
    if (!IsChallengeLevel(game)) return nullptr;
    GameEntity* challenge = Current(game);
    if (challenge == nullptr || !challenge->hasChallengeType() || challenge->challengeType().Value != type)
        return nullptr;
    return challenge;
}

}  // namespace corvane
