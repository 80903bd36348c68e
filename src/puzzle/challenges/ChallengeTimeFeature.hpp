#pragma once

#include <vector>

#include "app/systems/Feature.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "ecs/ISystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

// The Time mode of challenges: a countdown; the run fails when it runs out and the seconds left are the
// score. The game adds no feature of this mode to its systems; it is kept complete for games that do.
namespace corvane {

// When a challenge of type "Time" starts: the timer HUD (made once while it lives) and the run's time. Any other
// level ends the run (CleanUp).
class ChallengeTimeStartSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeTimeStartSystem")

public:
    // The timer HUD's asset: the active game's name followed by this.
    static constexpr const char* TimerViewAsset = "ChallengeGameUiTimeView";

    explicit ChallengeTimeStartSystem(Contexts& contexts);
    void CleanUp();

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Counts the run's time down every frame, except while the level has a result, the game is paused or a modal
// interface is open; the level fails when nothing would be left (the time left stays as it was).
class ChallengeTimeSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("ChallengeTimeSystem")

public:
    explicit ChallengeTimeSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
};

// Keeps the best whole seconds left as the challenge's score when it is completed.
class ChallengeTimeEndSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("ChallengeTimeEndSystem")

public:
    explicit ChallengeTimeEndSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

class ChallengeTimeFeature : public Feature {
    ECS_SYSTEM_NAME("ChallengeTimeFeature")

public:
    explicit ChallengeTimeFeature(Contexts& contexts);
};

}  // namespace corvane
