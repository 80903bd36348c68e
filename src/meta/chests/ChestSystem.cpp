/*
 * Decides, when a level is completed, whether a chest is due, and writes the answer to the
 * `ChestReady` flag. Execute goes through the level type, the skin config and the level count in
 * turn, and asks the skin service last, when the count already fits.
 */
#include "meta/chests/ChestSystem.hpp"

#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/config/ISkinConfig.hpp"
#include "services/extensions/IntExtensions.hpp"

namespace corvane {

namespace {

constexpr const char* NormalLevelType = "Normal";

}  // namespace

ChestSystem::ChestSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

bool ChestSystem::Filter(GameEntity& entity) { return entity.isLevelComplete(); }

bool ChestSystem::IsDue(const ISkinConfig& settings, int32_t completedLevels) {
    // The count leaves out the level just won, hence the minus 1: with a start of 5 and an
    // interval of 3, counts 4, 7 and 10 match, the 5th, 8th and 11th levels.
    return IntExtensions::IsInIntervalSequence(completedLevels, settings.ChestLevelStart() - 1,
                                               settings.ChestLevelInterval());
}

void ChestSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    // A game without level types plays normal levels only.
    if (game.hasLevelType() && game.levelType().Value != NormalLevelType) return;
    ConfigContext& config = *_contexts.config;
    const ISkinConfig* settings = config.hasSkinConfig() ? config.skinConfig().value : nullptr;
    if (settings == nullptr) return;
    // At the level's end the count still holds the levels completed before this one.
    const int32_t completed = game.hasCompletedLevels() ? game.completedLevels().Value : 0;
    bool ready = IsDue(*settings, completed);
    if (ready) {
        // The setting alone is not enough: a catalogue without chest skins gives no chest.
        ready =
            !SkinService::GetLockedSkins(SkinUnlockType::Chest).empty() ||
            (settings->ChestWithoutSkinsEnabled() && !SkinService::GetAllSkinsByType(SkinUnlockType::Chest).empty());
    }
    game.isChestReady(ready);
}

}  // namespace corvane
