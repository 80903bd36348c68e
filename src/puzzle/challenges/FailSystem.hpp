#pragma once

#include "ecs/EntityHandle.hpp"
#include "ecs/ISystem.hpp"
#include "events/game/IAnyChallengeRemainingMovesListener.hpp"
#include "events/game/IAnyCurrentLevelListener.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class GameContext;

// A moves-out rule over the player's own moves (`QorPlayerMoves`): once a level has begun and no move is left
// while no cell is recolouring, the level fails a second later unless it has a result by then. No feature of the
// game adds it (challenge runs fail through their own moves); it is kept for games that play flood-fill
// boards on the player's moves.
class FailSystem : public ecs::IExecuteSystem,
                   public IAnyCurrentLevelListener,
                   public IAnyChallengeRemainingMovesListener {
    ECS_SYSTEM_NAME("FailSystem")

public:
    explicit FailSystem(Contexts& contexts);
    ~FailSystem() override;

    void Execute() override;
    void Fail();
    void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override;
    // Not part of this rule: raises an error if it is ever registered and called.
    void OnAnyChallengeRemainingMoves(GameEntity& entity, int32_t value) override;

    bool running() const { return _run; }

private:
    static void FailLevel(GameContext& game);

    Contexts& _contexts;
    bool _run = false;
    ecs::EntityHandle<GameEntity> _listener;
};

}  // namespace corvane
