#pragma once

// Islands: their assets while the idle world is open, the unlock by completed puzzle levels, and the stretch
// of x the idle camera may pan along.

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/types/IdleIslandUnlockType.hpp"

namespace corvane {

class IdleIslandLoadSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleIslandLoadSystem")

public:
    explicit IdleIslandLoadSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

class IdleIslandUnloadSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleIslandUnloadSystem")

public:
    explicit IdleIslandUnloadSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Unlocks still-locked islands of one unlock type from what the collected entities report.
template <class TEntity>
class IdleIslandUnlockSystem : public ecs::ReactiveSystem<TEntity> {
protected:
    IdleIslandUnlockSystem(Contexts& contexts, ecs::Context<TEntity>& context, ecs::TriggerOnEvent trigger)
        : ecs::ReactiveSystem<TEntity>(context, trigger),
          _contexts(contexts),
          _lockedIslands(
              &contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::IdleIsland(), GameMatcher::IdleIslandConfig()})
                                           .NoneOf({GameMatcher::IdleIslandUnlocked()}))) {}

    virtual IdleIslandUnlockType UnlockType() const = 0;
    virtual void Execute(std::vector<TEntity*>& entities, std::vector<GameEntity*>& islands) = 0;

    void Execute(std::vector<TEntity*>& entities) override {
        _lockedIslands->GetEntities(_buffer);
        std::erase_if(_buffer, [this](GameEntity* island) {
            return island->idleIslandConfig().Value.UnlockType != UnlockType();
        });
        Execute(entities, _buffer);
    }

    Contexts& _contexts;

private:
    ecs::Group<GameEntity>* _lockedIslands;
    std::vector<GameEntity*> _buffer;
};

// Islands of type Level open once the player is on the level they ask for (completed + 1 ≥ required), and
// only once the user data is loaded (before that the count is not the player's).
class IdleIslandLevelUnlockSystem : public IdleIslandUnlockSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleIslandLevelUnlockSystem")

public:
    explicit IdleIslandLevelUnlockSystem(Contexts& contexts);

protected:
    IdleIslandUnlockType UnlockType() const override { return IdleIslandUnlockType::Level; }
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities, std::vector<GameEntity*>& islands) override;
    using IdleIslandUnlockSystem<GameEntity>::Execute;
};

// The camera line: the x range of the buildings of unlocked islands, 5 to the left and 7.5 to the right.
class IdleIslandCameraLineSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleIslandCameraLineSystem")

public:
    static constexpr float MarginLeft = 5.0f;
    static constexpr float MarginRight = 7.5f;

    explicit IdleIslandCameraLineSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<GameEntity>* _placedBuildings;
    std::vector<GameEntity*> _buildings;
};

}  // namespace corvane
