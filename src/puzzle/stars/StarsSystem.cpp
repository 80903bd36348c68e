#include "puzzle/stars/StarsSystem.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Math.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

StarsSystem::StarsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::QorRoundFinished().Added()), _contexts(contexts) {}

bool StarsSystem::Filter(GameEntity& entity) { return entity.isQorRoundFinished(); }

int StarsSystem::StarsFor(float percent, const std::vector<int32_t>& thresholds) {
    const int coverage = engine::Mathf::RoundToInt(percent * 100.0f);
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [coverage](int32_t t) { return t <= coverage; }));
}

void StarsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    if (!game.hasCurrentLevel()) return;
    if (game.hasLevelType() && game.levelType().Value == LevelService::ChallengeType) return;

    GameEntity* sign = game.GetEntityWithQorFinishSign(0);
    if (sign == nullptr) throw std::logic_error("StarsSystem: the round finished without the player's finish sign");
    if (!game.hasQorRequiredCoverageForStars())
        throw std::logic_error("StarsSystem: the round finished before the level's star thresholds were set");
    const int stars = StarsFor(sign->qorFinishSign().percent, game.qorRequiredCoverageForStars().Value);

    const int level = game.currentLevel().Value;
    if (game.hasQorLevelType() && game.qorLevelType().Value == LevelService::BonusType) {
        if (stars > LevelService::GetStarsForBonusLevel(level)) LevelService::SetStarsForBonusLevel(level, stars);
    } else if (stars > LevelService::GetStarsForLevel(level)) {
        LevelService::SetStarsForLevel(level, stars);
    }
}

}  // namespace corvane
