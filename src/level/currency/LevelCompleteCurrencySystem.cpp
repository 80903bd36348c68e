/*
 * Turns the completion of a level into a coin amount in the game context and takes it away when
 * the completion flag goes. BonusCurrencyView reads that amount in Setup and treats a missing one
 * as 0.
 */
#include "level/currency/LevelCompleteCurrencySystem.hpp"

#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ILevelCurrencyConfig.hpp"
#include "services/random/RandomService.hpp"

namespace corvane {

LevelCompleteCurrencySystem::LevelCompleteCurrencySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().AddedOrRemoved()), _contexts(contexts) {}

int32_t LevelCompleteCurrencySystem::Draw(int32_t completedLevels, int32_t min, int32_t max) {
    RandomService random(completedLevels);
    // The upper bound passed to the generator is exclusive, so one is added: a range of 10 to 20
    // is drawn with 10 and 21.
    return random.Int(min, max + 1);
}

void LevelCompleteCurrencySystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    if (game.isLevelComplete()) {
        ConfigContext& config = *_contexts.config;
        // Without settings, an amount that is already there stays as it is.
        if (!config.hasLevelCurrencyConfig() || config.levelCurrency() == nullptr) return;
        const ILevelCurrencyConfig& settings = *config.levelCurrency();
        game.ReplaceLevelEndCurrency(Draw(LevelService::CompletedLevels(), settings.CurrencyFromLevelCompleteMin(),
                                          settings.CurrencyFromLevelCompleteMax()));
        return;
    }
    if (game.hasLevelEndCurrency()) game.RemoveLevelEndCurrency();
}

}  // namespace corvane
