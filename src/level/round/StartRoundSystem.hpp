#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/gamestate/GameStateEntity.hpp"

namespace corvane {

// The first StartRound request of a run resets the score and marks the round as started.
class StartRoundSystem : public ecs::ReactiveSystem<GameStateEntity> {
    ECS_SYSTEM_NAME("StartRoundSystem")

public:
    explicit StartRoundSystem(Contexts& contexts);

protected:
    bool Filter(GameStateEntity& entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
