#pragma once

// Idle experience and the idle level: the computation from the structures' levels, the experience of each
// level bought, the credit of experience requests with their particles, the level-ups, and the analytics
// user property that follows the experience.

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace engine {
class Camera;
}

namespace corvane {

class Contexts;
class GameContext;

// IdleLevel and IdleExperience from the levels every structure holds: the experience of all levels bought,
// then as many idle levels passed as it covers.
class IdleInitializeLevelAndExperienceSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleInitializeLevelAndExperienceSystem")

public:
    explicit IdleInitializeLevelAndExperienceSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

    // Replaces IdleLevel and IdleExperience with the values the levels give; no reports, no particles.
    static void Recompute(GameContext& game);

private:
    Contexts& _contexts;
};

// A level bought (the purchase flag set) earns the experience of the level reached.
class IdleExperienceFromUpgradeSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleExperienceFromUpgradeSystem")

public:
    explicit IdleExperienceFromUpgradeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Adds requested experience and starts the experience particles from the request's source.
class IdleGainExperienceSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleGainExperienceSystem")

public:
    explicit IdleGainExperienceSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleGainExperience(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Passes as many idle levels as the experience covers, one report each.
class IdleLevelUpSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleLevelUpSystem")

public:
    explicit IdleLevelUpSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleExperience(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// The analytics user property "idle_xp": the current experience.
class IdleUserPropertySystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleUserPropertySystem")

public:
    explicit IdleUserPropertySystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleExperience(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
