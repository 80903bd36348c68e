#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Moves every modal that became the top of its stack to the end of the modal history.
class AddModalToHistorySystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("AddModalToHistorySystem")

public:
    explicit AddModalToHistorySystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
