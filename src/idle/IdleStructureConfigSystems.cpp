/*
 * Turns the configured island tree into entities and keeps each structure's current numbers in
 * step with its level. The initialising system gives every structure its whole table of level
 * configs but no level, so the reactive systems have nothing to derive until a level is added. A
 * level then selects the current and the next config, and those two drive the cost and gain
 * components. The concrete type of the config decides which of these components an entity carries:
 * buildings have currency costs and a gain, island upgrades have level costs, decorations have ad
 * costs.
 */
#include "idle/IdleStructureConfigSystems.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/IdleBuildingLevelConfig.hpp"
#include "model/types/IdleDecorationLevelConfig.hpp"
#include "model/types/IdleIslandUpgradeLevelConfig.hpp"
#include "services/config/IIdleConfig.hpp"

namespace corvane {

namespace {

// Throws rather than clamping, so a table too short for the island tree stops the initialisation
// with the table's name and the index. The result refers into `table` and is valid only as long as
// that is.
template <class T>
const T& Entry(const std::vector<T>& table, int32_t index, const char* name) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw std::out_of_range(std::string("The idle configuration's ") + name + " has no entry " +
                                std::to_string(index));
    return table[static_cast<std::size_t>(index)];
}

// Every level gets an object of its own with the same numbers; only the count of levels differs
// between structures.
template <class TLevel>
std::vector<std::shared_ptr<IdleStructureConfig>> SimpleLevels(std::size_t levels, int32_t experience, int32_t cost) {
    std::vector<std::shared_ptr<IdleStructureConfig>> configs;
    configs.reserve(levels);
    for (std::size_t l = 0; l < levels; ++l) configs.push_back(std::make_shared<TLevel>(experience, cost));
    return configs;
}

// Level 0 is an entry of the table, so five configs give a maximum level of 4. An empty table is
// refused because the maximum would be -1 and At() would have no valid range to clamp to.
void AddStructure(GameEntity& e, int32_t island, std::vector<std::shared_ptr<IdleStructureConfig>> configs) {
    if (configs.empty()) throw std::invalid_argument("An idle structure needs at least one level");
    e.AddIdleStructureOnIsland(island);
    e.AddIdleStructureMaxLevel(static_cast<int32_t>(configs.size()) - 1);
    e.AddIdleStructureConfigs(configs);
}

// The level is 64 bits wide so that a caller can pass level + 1 without overflow at the 32-bit
// maximum. Needs a table that is not empty, which AddStructure ensures.
std::shared_ptr<IdleStructureConfig> At(const std::vector<std::shared_ptr<IdleStructureConfig>>& configs,
                                        int64_t level) {
    const int64_t clamped = std::clamp<int64_t>(level, 0, static_cast<int64_t>(configs.size()) - 1);
    return configs[static_cast<std::size_t>(clamped)];
}

}  // namespace

// The cost is d * b * (s + level - 1) and the gain a * (b * level) * i, each rounded once at the
// end. With b = 10, d = 1.5, s = 1, a = 2 and i = 3, level 2 costs 15 * 2 = 30 and gains 2 * 20 *
// 3 = 120; level 0 always gains 0. The integer parts are worked out in 64 bits before the
// conversion to float. Keep the grouping of the float products: another order can change a rounded
// result.
std::vector<std::shared_ptr<IdleStructureConfig>> IdleInitializeIslandsSystem::BuildingLevels(const IIdleConfig& config,
                                                                                              int32_t island,
                                                                                              int32_t area,
                                                                                              std::size_t levels) {
    const int32_t b = config.BaseValue();
    const float d = config.Difficulty();
    const int32_t s = Entry(Entry(config.LevelMultiplierStart(), island, "LevelMultiplierStart").Multiplier, area,
                            "LevelMultiplierStart multiplier");
    const float a = Entry(config.AreaMultiplier(), area, "AreaMultiplier");
    const float i = Entry(config.IslandMultiplier(), island, "IslandMultiplier");
    const int32_t experience = Entry(config.BuildingExp(), area, "BuildingExp");
    const float costBase = d * static_cast<float>(b);
    std::vector<std::shared_ptr<IdleStructureConfig>> configs;
    configs.reserve(levels);
    for (std::size_t l = 0; l < levels; ++l) {
        const int32_t level = static_cast<int32_t>(l);
        const float cost = costBase * static_cast<float>(static_cast<int64_t>(s) + level - 1);
        const float gain = (a * static_cast<float>(static_cast<int64_t>(b) * level)) * i;
        configs.push_back(
            std::make_shared<IdleBuildingLevelConfig>(experience, IdleService::Round(cost), IdleService::Round(gain)));
    }
    return configs;
}

// Needs the idle configuration in the Config context beforehand, and each run creates a full new
// set of entities. Structure indices start at 0 again for each kind in each area, so a building
// and a decoration can share the same three indices; the component type tells them apart.
void IdleInitializeIslandsSystem::Initialize() {
    const IIdleConfig& config = *_contexts.config->idle();
    GameContext& game = *_contexts.game;
    const auto& islands = config.IdleIslands();
    for (int32_t i = 0; i < static_cast<int32_t>(islands.size()); ++i) {
        const IdleIslandConfig& island = islands[static_cast<std::size_t>(i)];
        GameEntity* islandEntity = game.CreateEntity();
        islandEntity->AddIdleIsland(i);
        islandEntity->AddIdleIslandConfig(island);
        for (int32_t a = 0; a < static_cast<int32_t>(island.Areas.size()); ++a) {
            const IdleAreaConfig& area = island.Areas[static_cast<std::size_t>(a)];
            game.CreateEntity()->AddIdleArea(i, a);
            for (int32_t s = 0; s < static_cast<int32_t>(area.Buildings.size()); ++s) {
                GameEntity* e = game.CreateEntity();
                const std::size_t levels = area.Buildings[static_cast<std::size_t>(s)].Levels.size();
                AddStructure(*e, i, BuildingLevels(config, i, a, levels));
                e->AddIdleBuilding(i, a, s);
            }
            for (int32_t s = 0; s < static_cast<int32_t>(area.Decorations.size()); ++s) {
                GameEntity* e = game.CreateEntity();
                const std::size_t levels = area.Decorations[static_cast<std::size_t>(s)].Levels.size();
                AddStructure(*e, i, SimpleLevels<IdleDecorationLevelConfig>(levels, config.DecorationExp(), 0));
                e->AddIdleDecoration(i, a, s);
            }
            for (int32_t s = 0; s < static_cast<int32_t>(area.IslandUpgrades.size()); ++s) {
                GameEntity* e = game.CreateEntity();
                const std::size_t levels = area.IslandUpgrades[static_cast<std::size_t>(s)].Levels.size();
                // Island upgrades take their experience from the decoration value as well.
                AddStructure(*e, i, SimpleLevels<IdleIslandUpgradeLevelConfig>(levels, config.DecorationExp(), 1));
                e->AddIdleIslandUpgrade(i, a, s);
            }
        }
    }
}

IdleStructureConfigSystem::IdleStructureConfigSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureLevel().Added()) {}

// Relies on the config table that AddStructure put on the entity. With four configs, level 2
// selects entries 2 and 3, while level 3 selects entry 3 twice. The next config is therefore
// present at the top level too, and only IdleStructureMaxLevel tells that the end is reached.
void IdleStructureConfigSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        const auto& configs = e->idleStructureConfigs().Value;
        const int64_t level = e->idleStructureLevel().Value;
        e->ReplaceIdleStructureConfig(At(configs, level));
        e->ReplaceIdleStructureNextConfig(At(configs, level + 1));
    }
}

IdleStructureCurrencyCostsSystem::IdleStructureCurrencyCostsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureNextConfig().Added()) {}

// The cost comes from the next config, being the price of the level to be bought. The cast gives
// null for the other kinds of structure and for an empty pointer, and a cost left from before is
// then removed.
void IdleStructureCurrencyCostsSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        const auto* next = e->hasIdleStructureNextConfig()
                               ? dynamic_cast<const IdleBuildingLevelConfig*>(e->idleStructureNextConfig().Value.get())
                               : nullptr;
        if (next)
            e->ReplaceIdleCurrencyCosts(next->CurrencyCosts);
        else if (e->hasIdleCurrencyCosts())
            e->RemoveIdleCurrencyCosts();
    }
}

IdleStructureLevelCostsSystem::IdleStructureLevelCostsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureNextConfig().Added()) {}

// The same selection for island upgrades; a building or decoration ends up without level costs.
void IdleStructureLevelCostsSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        const auto* next =
            e->hasIdleStructureNextConfig()
                ? dynamic_cast<const IdleIslandUpgradeLevelConfig*>(e->idleStructureNextConfig().Value.get())
                : nullptr;
        if (next)
            e->ReplaceIdleLevelCosts(next->LevelCost);
        else if (e->hasIdleLevelCosts())
            e->RemoveIdleLevelCosts();
    }
}

IdleStructureCurrencyGainSystem::IdleStructureCurrencyGainSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureConfig().AddedOrRemoved()) {}

// Reads the current config, not the next one: a structure earns by the level it has and pays for
// the one after. Removal of the config triggers this too, hence the check for its presence, and it
// takes the gain away with it.
void IdleStructureCurrencyGainSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        const auto* config = e->hasIdleStructureConfig()
                                 ? dynamic_cast<const IdleBuildingLevelConfig*>(e->idleStructureConfig().Value.get())
                                 : nullptr;
        if (config)
            e->ReplaceIdleCurrencyGain(config->CurrencyGain);
        else if (e->hasIdleCurrencyGain())
            e->RemoveIdleCurrencyGain();
    }
}

IdleStructureAdCostsSystem::IdleStructureAdCostsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleStructureNextConfig().AddedOrRemoved()) {}

// Only a decoration's next config passes the cast. When that config is removed, the ad costs go as
// well, so no stale price stays on the entity.
void IdleStructureAdCostsSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* e : entities) {
        const auto* next =
            e->hasIdleStructureNextConfig()
                ? dynamic_cast<const IdleDecorationLevelConfig*>(e->idleStructureNextConfig().Value.get())
                : nullptr;
        if (next)
            e->ReplaceIdleAdCosts(next->AdCosts);
        else if (e->hasIdleAdCosts())
            e->RemoveIdleAdCosts();
    }
}

}  // namespace corvane
