#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Records a win: the end result, the level-complete report (and the all-levels-complete one at the end of
// the authored levels and of each repeat cycle), then hands the level to the provider's win presentation.
class LevelCompleteSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("LevelCompleteSystem")

public:
    explicit LevelCompleteSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
