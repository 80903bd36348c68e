#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Closing a modal is marking it Destroyed: this turns the mark into the removal of its Modal flag.
class RemoveModalWhenDestroyedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("RemoveModalWhenDestroyedSystem")

public:
    explicit RemoveModalWhenDestroyedSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
