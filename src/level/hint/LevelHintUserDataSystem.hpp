#pragma once

#include <string>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Keeps "Game.Level.Hint" in the user data equal to the bought hint's level while LevelHint exists, and
// absent otherwise.
class LevelHintUserDataSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("LevelHintUserDataSystem")

public:
    explicit LevelHintUserDataSystem(Contexts& contexts);
    void Initialize() override;

    std::string Key = "Game.Level.Hint";

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
