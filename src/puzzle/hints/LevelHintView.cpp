/*
 * Restarts the level being played and records its hint, with separate start paths for bonus and
 * other levels.
 */
#include "puzzle/hints/LevelHintView.hpp"

#include <string>

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/hints/HintService.hpp"
#include "puzzle/popups/LevelRetry.hpp"

namespace Qor {

void LevelHintView::Grant() {
    using corvane::LevelService;
    corvane::Contexts& contexts = this->contexts();
    corvane::GameContext& game = *contexts.game;
    // Level and type are copied before the restart, so the hint is stored for the level that was
    // being played even if starting it replaces these values.
    const int level = LevelService::CurrentLevel();
    const std::string type = game.hasQorLevelType() ? game.qorLevelType().Value : std::string(LevelService::NormalType);
    if (type == LevelService::BonusType) {
        corvane::LevelRetry::StartBonusLevelAgain(contexts);
    } else {
        game.ReplaceStartLevel(game.hasCurrentLevelMetaData() ? game.currentLevelMetaData().Level : level);
        contexts.gameState->isStartRound(true);
    }
    HintService::Instance().SetHintEnabled(level, type);
}

}  // namespace Qor
