#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace Qor {

// Once a block is placed or spread and no moves are left, the solution list goes (the hand hides).
class RemoveTutorialSystem : public ecs::ReactiveSystem<corvane::GameEntity> {
    ECS_SYSTEM_NAME("Qor.RemoveTutorialSystem")

public:
    explicit RemoveTutorialSystem(corvane::Contexts& contexts);

protected:
    bool Filter(corvane::GameEntity&) override { return true; }
    void Execute(std::vector<corvane::GameEntity*>& entities) override;

private:
    corvane::Contexts& _contexts;
};

}  // namespace Qor
