#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Makes one modal stack per category at start, then pushes every new modal onto the stack of its category:
// the previous top is suspended, the new modals are stacked in creation order, all suspended but the last,
// which becomes the top and is shown.
class AddModalSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("AddModalSystem")

public:
    explicit AddModalSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<GameEntity*> _selected;
};

}  // namespace corvane
