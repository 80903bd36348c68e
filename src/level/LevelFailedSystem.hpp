#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Records a loss: one more fail in the play record (stored), the end result and the report, then the
// provider's loss presentation. The clearing of the flag at the next start is collected and ignored.
class LevelFailedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("LevelFailedSystem")

public:
    explicit LevelFailedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
