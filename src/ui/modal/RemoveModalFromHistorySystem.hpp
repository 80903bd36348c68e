#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Takes every modal that lost its Modal flag out of the modal history.
class RemoveModalFromHistorySystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("RemoveModalFromHistorySystem")

public:
    explicit RemoveModalFromHistorySystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
