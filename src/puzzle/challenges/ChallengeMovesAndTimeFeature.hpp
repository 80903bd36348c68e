#pragma once

#include <vector>

#include "app/systems/Feature.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

// The MovesAndTime mode of challenges: both a move and a time limit, scored on the hard-challenge score (the
// best moves and the best seconds, each kept on its own). The game adds no feature of this mode to its systems.
namespace corvane {

// When a challenge of type "MovesAndTime" starts: its HUD (made once while it lives) and the run's moves and
// time. Any other level ends the run (CleanUp).
class ChallengeMovesAndTimeStartSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeMovesAndTimeStartSystem")

public:
    explicit ChallengeMovesAndTimeStartSystem(Contexts& contexts);
    void CleanUp();

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Keeps the best moves and the best whole seconds left as the hard score when the challenge is completed.
class ChallengeMovesAndTimeEndSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeMovesAndTimeEndSystem")

public:
    explicit ChallengeMovesAndTimeEndSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

class ChallengeMovesAndTimeFeature : public Feature {
    ECS_SYSTEM_NAME("ChallengeMovesAndTimeFeature")

public:
    explicit ChallengeMovesAndTimeFeature(Contexts& contexts);
};

}  // namespace corvane
