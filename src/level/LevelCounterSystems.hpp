#pragma once

// The level counters: starts and wins (each with a first-session companion) and retries, counted once per
// batch of collected changes and supplied to the lifetime-value service. Each replacement is stored by the
// member's user-data system.

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// What the counters share: reacting to game entities and reaching the game state through the contexts.
class LevelCounterSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
protected:
    LevelCounterSystem(Contexts& contexts, const ecs::TriggerOnEvent& trigger);

    Contexts& _contexts;
};

class TotalLevelStartsSystem : public LevelCounterSystem {
    ECS_SYSTEM_NAME("TotalLevelStartsSystem")
public:
    explicit TotalLevelStartsSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasStartLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

class TotalLevelCompletesSystem : public LevelCounterSystem {
    ECS_SYSTEM_NAME("TotalLevelCompletesSystem")
public:
    explicit TotalLevelCompletesSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.isLevelComplete(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Counts a start of a level whose play record already shows a loss or a restart.
class TotalLevelRetriesSystem : public LevelCounterSystem {
    ECS_SYSTEM_NAME("TotalLevelRetriesSystem")
public:
    explicit TotalLevelRetriesSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasStartLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

}  // namespace corvane
