#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Takes closed modals off their stacks (hiding those still alive) and resumes the new top of each stack.
class RemoveModalSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("RemoveModalSystem")

public:
    explicit RemoveModalSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
