/*
 * Turns a request to buy a structure level into a new level, and keeps the flags that decide
 * whether a structure may be bought. Three payment systems pick out their structures by the kind
 * of cost these carry and, once satisfied, set the same IdleStructureUpgrade flag;
 * IdleUpgradeStructureSystem answers that flag by raising the level. The new level triggers the
 * maxed check, whose result feeds the unlockable and upgradable flags, and upgradable in turn is
 * what the payment filters demand. The systems talk through entity components, not through direct
 * calls, so a changed trigger or flag here affects its neighbours.
 */
#include "idle/IdleStructureSystems.hpp"

#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "idle/IdleService.hpp"
#include "idle/IdleTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/config/IIdleConfig.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/IBackendWallet.hpp"
#include "ui/audio/GameAudioContextExtenstion.hpp"

namespace corvane {

IdleUpgradeStructureWithCurrencySystem::IdleUpgradeStructureWithCurrencySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleBuyStructureUpgrade().Added()), _contexts(contexts) {}

void IdleUpgradeStructureWithCurrencySystem::Initialize() { _wallet = BackendService::Instance().GetWallet(); }

void IdleUpgradeStructureWithCurrencySystem::Execute(std::vector<GameEntity*>& entities) {
    // Initialize may have run before a wallet existed, so it is fetched again here; without one,
    // nothing in this batch is bought.
    if (_wallet == nullptr) _wallet = BackendService::Instance().GetWallet();
    if (_wallet == nullptr) return;
    for (GameEntity* e : entities) {
        if (!IdleService::IsIdleStructureAffordable(*e)) continue;
        // Copied so that the amount taken and the amount reported below are the same number.
        const int32_t cost = e->idleCurrencyCosts().Value;
        // Payment comes before the flag: a refused take skips the entity, so no level is gained
        // without coins.
        if (!_wallet->TryTakeCurrency(IdleService::CurrencyId, cost)) continue;
        e->doIdleStructureUpgrade(true);
        if (Tracking::Instance != nullptr) {
            // Read without a check, so an entity with currency costs must also be a building,
            // which is what the filter of IdleStructureCurrencyCostsSystem lets through. Island 0,
            // area 2, building 1 is reported as "0_2_1", with the balance left after the payment.
            const auto& b = e->idleBuilding();
            CurrencyTrackingExtension::TrackCurrencySpend(
                *Tracking::Instance, "idle_upgrade", cost, _wallet->GetBalance(IdleService::CurrencyId),
                std::to_string(b.IslandIndex) + "_" + std::to_string(b.AreaIndex) + "_" +
                    std::to_string(b.BuildingIndex));
        }
    }
}

IdleUpgradeStructureWithAdsSystem::IdleUpgradeStructureWithAdsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureAdsWatched().Added()) {}

bool IdleUpgradeStructureWithAdsSystem::Filter(GameEntity& e) {
    // The presence checks stand before the value comparison because Execute and the comparison
    // read both components directly.
    return e.isIdleStructureUpgradable() && e.doIdleBuyStructureUpgrade() && e.hasIdleStructureAdsWatched() &&
           e.hasIdleAdCosts() && e.idleStructureAdsWatched().Value >= e.idleAdCosts().Value;
}

void IdleUpgradeStructureWithAdsSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        e->doIdleStructureUpgrade(true);
        // Videos beyond the cost stay counted towards the next level: 3 watched at a cost of 2
        // leaves 1.
        e->ReplaceIdleStructureAdsWatched(e->idleStructureAdsWatched().Value - e->idleAdCosts().Value);
    }
}

IdleUpgradeStructureWithLevelsSystem::IdleUpgradeStructureWithLevelsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleBuyStructureUpgrade().Added()), _contexts(contexts) {}

// The coin system listens to the same buy request, so the cost component decides who handles it.
// Level costs are derived for island upgrades, and testing for them keeps a coin-priced building
// from being upgraded here without payment.
bool IdleUpgradeStructureWithLevelsSystem::Filter(GameEntity& e) {
    return e.isIdleStructureUpgradable() && _contexts.game->hasCompletedLevels() && e.hasIdleLevelCosts();
}

void IdleUpgradeStructureWithLevelsSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) e->doIdleStructureUpgrade(true);
}

IdleUpgradeStructureSystem::IdleUpgradeStructureSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureUpgrade().Added()), _contexts(contexts) {}

void IdleUpgradeStructureSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        // A structure without a level has not been bought yet and goes to 1; one at level 4 goes
        // to 5.
        const int32_t level =
            e->hasIdleStructureLevel() ? IdleService::SaturatingAdd(e->idleStructureLevel().Value, 1) : 1;
        e->ReplaceIdleStructureLevel(level);
        // Skips the report alone; the level above is already stored.
        if (Tracking::Instance == nullptr) continue;
        if (e->hasIdleBuilding()) {
            const auto& s = e->idleBuilding();
            IdleTrackingExtension::TrackIdleUpgradeBuilding(*Tracking::Instance, s.IslandIndex, s.AreaIndex,
                                                            s.BuildingIndex, level);
        } else if (e->hasIdleDecoration()) {
            const auto& s = e->idleDecoration();
            IdleTrackingExtension::TrackIdleUpgradeDecoration(*Tracking::Instance, s.IslandIndex, s.AreaIndex,
                                                              s.DecorationIndex, level);
        } else if (e->hasIdleIslandUpgrade()) {
            const auto& s = e->idleIslandUpgrade();
            IdleTrackingExtension::TrackIdleUpgradeIsland(*Tracking::Instance, s.IslandIndex, s.AreaIndex,
                                                          s.IslandUpgradeIndex, level);
        }
    }
    if (const IIdleConfig* config = IdleService::Config(); config && config->SfxUpgradeStructure())
        GameAudioContextExtenstion::CreateGameAudio(*_contexts.audio, config->SfxUpgradeStructure());
    // The gains are written back with unchanged values, since the replacement itself is the
    // signal. The entities are collected into a vector first, so the loop does not walk the group
    // while its components are being replaced.
    _contexts.game->GetGroup(GameMatcher::IdleCurrencyGain()).GetEntities(_gains);
    for (GameEntity* e : _gains) e->ReplaceIdleCurrencyGain(e->idleCurrencyGain().Value);
}

IdleStructureUnlockableSystem::IdleStructureUnlockableSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::IdleStructureUpgrade().Added(), GameMatcher::IdleIslandUnlocked().AddedOrRemoved(),
                      GameMatcher::StartLevel().Added(), GameMatcher::IdleLevelCosts().Added(),
                      GameMatcher::IdleDecoration().Added(), GameMatcher::IdleBuilding().Added(),
                      GameMatcher::IdleIslandUpgrade().Added(), GameMatcher::IdleStructureMaxed().AddedOrRemoved(),
                      GameMatcher::IdleStructureLocked().AddedOrRemoved()}),
      _contexts(contexts) {}

// Finds the area before the given one and asks whether its building 0 is maxed. Area 2 of island 1
// looks at building (1, 1, 0); area 0 of island 1, when island 0 has three areas, looks at (0, 2,
// 0). Island 0, area 0 has no predecessor and is open from the start.
bool IdleStructureUnlockableSystem::IsUnlockable(Contexts& contexts, int32_t island, int32_t area) {
    int32_t previousIsland = island;
    int32_t previousArea = area - 1;
    if (area <= 0) {
        if (island <= 0) return true;
        previousIsland = island - 1;
        const IIdleConfig* config = IdleService::Config();
        // The bounds check must precede the indexing below; with no configuration to consult, the
        // area counts as unlockable.
        if (config == nullptr || static_cast<std::size_t>(previousIsland) >= config->IdleIslands().size()) return true;
        previousArea =
            static_cast<int32_t>(config->IdleIslands()[static_cast<std::size_t>(previousIsland)].Areas.size()) - 1;
    }
    GameEntity* building = contexts.game->GetEntityWithIdleBuilding(previousIsland, previousArea, 0);
    return building == nullptr || building->isIdleStructureMaxed();
}

// The triggering entities are ignored and all structures with a next configuration are recomputed,
// because maxing one building changes the answer for structures of another area.
void IdleStructureUnlockableSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    _contexts.game->GetGroup(GameMatcher::IdleStructureNextConfig()).GetEntities(_structures);
    for (GameEntity* e : _structures) {
        int32_t island = 0, area = 0;
        if (e->hasIdleBuilding()) {
            island = e->idleBuilding().IslandIndex;
            area = e->idleBuilding().AreaIndex;
        } else if (e->hasIdleDecoration()) {
            island = e->idleDecoration().IslandIndex;
            area = e->idleDecoration().AreaIndex;
        } else if (e->hasIdleIslandUpgrade()) {
            island = e->idleIslandUpgrade().IslandIndex;
            area = e->idleIslandUpgrade().AreaIndex;
        } else {
            continue;
        }
        e->isIdleStructureUnlockable(IsUnlockable(_contexts, island, area));
    }
}

IdleStructureLockedSystem::IdleStructureLockedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::IdleIslandUnlocked().AddedOrRemoved(), GameMatcher::IdleLevel().Added(),
                      GameMatcher::IdleStructureNextConfig().Added()}),
      _contexts(contexts) {}

void IdleStructureLockedSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    _contexts.game->GetGroup(GameMatcher::IdleStructureNextConfig()).GetEntities(_structures);
    for (GameEntity* e : _structures) {
        if (!e->hasIdleStructureOnIsland()) continue;
        GameEntity* island = _contexts.game->GetEntityWithIdleIsland(e->idleStructureOnIsland().Value);
        // A missing island entity counts as locked, the opposite of IsUnlockable, where a missing
        // building opens the way.
        e->isIdleStructureLocked(island == nullptr || !island->isIdleIslandUnlocked());
    }
}

IdleStructureMaxedSystem::IdleStructureMaxedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureLevel().Added()) {}

void IdleStructureMaxedSystem::Execute(std::vector<GameEntity*>& entities) {
    // Compared with >= so that a level beyond the maximum, such as 12 of 10, is still maxed; the
    // flag is cleared again if the level is below it.
    for (GameEntity* e : entities)
        e->isIdleStructureMaxed(e->idleStructureLevel().Value >= e->idleStructureMaxLevel().Value);
}

IdleStructureUpgradableSystem::IdleStructureUpgradableSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::IdleDecoration().Added(), GameMatcher::IdleBuilding().Added(),
                      GameMatcher::IdleIslandUpgrade().Added(), GameMatcher::IdleStructureMaxed().AddedOrRemoved(),
                      GameMatcher::IdleStructureLocked().AddedOrRemoved()}) {}

// Handles just the changed entities, unlike the unlockable and locked systems, because the result
// depends on nothing but the entity's own components.
void IdleStructureUpgradableSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        if (!e->hasIdleBuilding() && !e->hasIdleDecoration() && !e->hasIdleIslandUpgrade()) continue;
        const bool maxed = e->isIdleStructureMaxed();
        // The lock matters for buildings alone: a locked decoration or island upgrade that is not
        // maxed remains upgradable.
        e->isIdleStructureUpgradable(e->hasIdleBuilding() ? !maxed && !e->isIdleStructureLocked() : !maxed);
    }
}

}  // namespace corvane
