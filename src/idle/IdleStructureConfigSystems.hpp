#pragma once

// The island tree as entities, and each structure's level configuration: the island initialisation builds
// one configuration record per level from the economy numbers; the reactive systems keep the current and
// next records and the costs and gains derived from them in step with the level.

#include <memory>
#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/IdleStructureConfig.hpp"

namespace corvane {

class Contexts;
class IIdleConfig;

// Creates the island, area and structure entities of the configured tree, each structure with its
// generated per-level records (no level: that comes with the save or the first purchase).
class IdleInitializeIslandsSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleInitializeIslandsSystem")

public:
    explicit IdleInitializeIslandsSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

    // The level records of a building of (island, area) with `levels` levels: cost R(D·B·(S + l − 1)) and
    // gain R(A·(B·l)·I) in 32-bit float, the experience of the area index.
    static std::vector<std::shared_ptr<IdleStructureConfig>> BuildingLevels(const IIdleConfig& config, int32_t island,
                                                                            int32_t area, std::size_t levels);

private:
    Contexts& _contexts;
};

class IdleStructureConfigSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureConfigSystem")

public:
    explicit IdleStructureConfigSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleStructureConfigs() && e.hasIdleStructureLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class IdleStructureCurrencyCostsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureCurrencyCostsSystem")

public:
    explicit IdleStructureCurrencyCostsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleBuilding(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class IdleStructureLevelCostsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureLevelCostsSystem")

public:
    explicit IdleStructureLevelCostsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleIslandUpgrade(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class IdleStructureCurrencyGainSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureCurrencyGainSystem")

public:
    explicit IdleStructureCurrencyGainSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleBuilding(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class IdleStructureAdCostsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureAdCostsSystem")

public:
    explicit IdleStructureAdCostsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleDecoration(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

}  // namespace corvane
