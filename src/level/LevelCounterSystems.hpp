#pragma once

// The level counters: starts and wins (each with a first-session companion) and retries, counted once per
// batch of collected changes and supplied to the lifetime-value service. Each replacement is stored by the
// member's user-data system.

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class TotalLevelStartsSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TotalLevelStartsSystem")
public:
    explicit TotalLevelStartsSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasStartLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

class TotalLevelCompletesSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TotalLevelCompletesSystem")
public:
    explicit TotalLevelCompletesSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.isLevelComplete(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Counts a start of a level whose play record already shows a loss or a restart.
class TotalLevelRetriesSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TotalLevelRetriesSystem")
public:
    explicit TotalLevelRetriesSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasStartLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
