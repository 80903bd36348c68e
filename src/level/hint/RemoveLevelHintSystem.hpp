#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// A bought hint lasts until the player's progress moves away from the level it was bought on.
class RemoveLevelHintSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("RemoveLevelHintSystem")

public:
    explicit RemoveLevelHintSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
