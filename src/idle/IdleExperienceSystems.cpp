/*
 * Keeps IdleLevel and IdleExperience in the game context in step with the structures. Recompute
 * rebuilds both from the levels held, while in play they move in steps: a flagged purchase hands
 * its amount to GameContextExperienceExtensions, IdleGainExperience requests are added to
 * IdleExperience, and each change of IdleExperience wakes the level-up and the user property.
 * IdleExperience holds only the progress within the current level, since every level passed is
 * paid for out of it.
 */
#include "idle/IdleExperienceSystems.hpp"

#include <algorithm>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "engine/world/Camera.hpp"
#include "idle/GameContextExperienceExtensions.hpp"
#include "idle/IdleService.hpp"
#include "idle/IdleTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/FlyingParticleTypeCollection.hpp"
#include "services/config/ICurrencyConfig.hpp"

namespace corvane {

void IdleInitializeLevelAndExperienceSystem::Initialize() { Recompute(*_contexts.game); }

void IdleInitializeLevelAndExperienceSystem::Recompute(GameContext& game) {
    // Built once: a matcher allocates, and every save load recomputes.
    static const ecs::Matcher leveledStructures =
        GameMatcher::AllOf({GameMatcher::IdleStructureLevel(), GameMatcher::IdleStructureConfigs()});
    // Summed in 64 bits, so that many structures together cannot overflow before the idle levels
    // are taken off.
    int64_t total = 0;
    for (GameEntity* e : game.GetGroup(leveledStructures).GetEntities()) {
        const auto& configs = e->idleStructureConfigs().Value;
        // A level beyond the configured ones counts as the last one, and an empty list gives -1,
        // which skips the loop. Entry 0 is the unbought state and earns nothing: level 2 with
        // experiences 0, 10, 20 adds 30.
        const int32_t last = std::min<int32_t>(e->idleStructureLevel().Value, static_cast<int32_t>(configs.size()) - 1);
        for (int32_t k = 1; k <= last; ++k) total += configs[static_cast<std::size_t>(k)]->Experience;
    }
    int32_t level = 0;
    // Required experience is at least 1 (the configuration is checked), so this ends.
    for (int32_t required = IdleService::GetRequiredExperienceForLevel(level); required > 0 && total >= required;
         required = IdleService::GetRequiredExperienceForLevel(level)) {
        total -= required;
        ++level;
    }
    game.ReplaceIdleLevel(level);
    // What is left is below the next requirement, so the IdleLevelUpSystem woken by this write
    // passes no further level and reports nothing. The clamp matters only when the loop ended on a
    // requirement that is not positive.
    game.ReplaceIdleExperience(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
}

IdleExperienceFromUpgradeSystem::IdleExperienceFromUpgradeSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureLevel().Added()), _contexts(contexts) {}

bool IdleExperienceFromUpgradeSystem::Filter(GameEntity& entity) {
    // Levels that change without the purchase flag, such as those restored from a save, earn
    // nothing here; Recompute accounts for them.
    return entity.hasIdleStructureConfig() && entity.doIdleStructureUpgrade();
}

void IdleExperienceFromUpgradeSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    for (GameEntity* e : entities) {
        const int32_t amount = e->idleStructureConfig().Value->Experience;
        if (e->hasPosition3())
            GameContextExperienceExtensions::CollectExperienceAt(game, e->position3().Value, amount);
        else
            GameContextExperienceExtensions::CollectExperience(game, amount);
    }
}

IdleGainExperienceSystem::IdleGainExperienceSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleGainExperience().Added()), _contexts(contexts) {}

void IdleGainExperienceSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    engine::Camera* camera = engine::Camera::main();
    ConfigContext& config = *_contexts.config;
    const int32_t cap = config.hasCurrencyConfig() && config.currency() ? config.currency()->FlyingMoneyParticles() : 0;
    for (GameEntity* request : entities) {
        const int32_t amount = request->idleGainExperience().Value;
        // Read anew for each request, so that several in one batch add up.
        const int32_t current = game.hasIdleExperience() ? game.idleExperience().Value : 0;
        game.ReplaceIdleExperience(IdleService::SaturatingAdd(current, amount));
        engine::Vector2 from;
        if (request->hasCurrencySourceScreen()) {
            from = request->currencySourceScreen().Value;
        } else if (request->hasCurrencySourceWorld() && camera != nullptr) {
            const engine::Vector3 screen = camera->WorldToScreenPoint(request->currencySourceWorld().Value);
            from = engine::Vector2{screen.x, screen.y};
        } else {
            // Without a usable source the experience is still credited; only the particles are
            // left out.
            continue;
        }
        // The cap limits the particles, not the credit: 250 experience with a cap of 20 starts 20
        // particles. Without a currency configuration the count is 0.
        game.ReplaceStartFlyingParticles(FlyingParticleTypeCollection::Experience, from, std::min(amount, cap));
    }
}

IdleLevelUpSystem::IdleLevelUpSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleExperience().Added()), _contexts(contexts) {}

void IdleLevelUpSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    int32_t level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    // One gain can pass several levels. With 270 experience at level 4 and requirements of 100 and
    // then 150, level 5 leaves 170 and level 6 leaves 20, with one report for each.
    for (int32_t required = IdleService::GetRequiredExperienceForLevel(level);
         required > 0 && game.idleExperience().Value >= required;
         required = IdleService::GetRequiredExperienceForLevel(level)) {
        game.ReplaceIdleExperience(game.idleExperience().Value - required);
        game.ReplaceIdleLevel(++level);
        if (Tracking::Instance != nullptr) IdleTrackingExtension::TrackIdleLevelUp(*Tracking::Instance, level);
    }
}

IdleUserPropertySystem::IdleUserPropertySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleExperience().Added()), _contexts(contexts) {}

void IdleUserPropertySystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    if (Tracking::Instance == nullptr || !_contexts.game->hasIdleExperience()) return;
    Tracking::Instance->SetFirebaseUserProperty("idle_xp", std::to_string(_contexts.game->idleExperience().Value));
}

}  // namespace corvane
