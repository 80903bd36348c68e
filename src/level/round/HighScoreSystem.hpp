#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/gamestate/GameStateEntity.hpp"

namespace corvane {

// Raises HighScore when the score passes it (HighScore must exist before the first score).
class HighScoreSystem : public ecs::ReactiveSystem<GameStateEntity> {
    ECS_SYSTEM_NAME("HighScoreSystem")

public:
    explicit HighScoreSystem(Contexts& contexts);

protected:
    bool Filter(GameStateEntity& entity) override { return entity.hasScore(); }
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
