#pragma once

#include <vector>

#include "app/systems/Feature.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

// The Moves mode of challenges: a fixed number of moves, the run fails when they are used up, and the moves
// left are the score.
namespace corvane {

// When a challenge of type "Moves" starts: the moves HUD (made once while it lives), the run's moves. Any
// other level ends the run (CleanUp).
class ChallengeMovesStartSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeMovesStartSystem")

public:
    explicit ChallengeMovesStartSystem(Contexts& contexts);
    void CleanUp();

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Fails the run once no move is left, no move is resolving and no result is set.
class ChallengeMovesSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeMovesSystem")

public:
    explicit ChallengeMovesSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Keeps the best moves left as the challenge's score when it is completed (a tie keeps the old score).
class ChallengeMovesEndSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeMovesEndSystem")

public:
    explicit ChallengeMovesEndSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

class ChallengeMovesFeature : public Feature {
    ECS_SYSTEM_NAME("ChallengeMovesFeature")

public:
    explicit ChallengeMovesFeature(Contexts& contexts);
};

}  // namespace corvane
