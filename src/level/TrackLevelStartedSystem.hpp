#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Sends the start of a normal level once no screen blocks the game interface.
class TrackLevelStartedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("TrackLevelStartedSystem")

public:
    explicit TrackLevelStartedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
