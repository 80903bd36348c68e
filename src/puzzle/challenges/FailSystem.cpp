/*
 * Fails a level once the player's moves have run out and the board has come to rest. A level
 * change arms the rule through a listener entity, Execute checks it on each pass, and the failure
 * itself is set by a delayed call.
 */
#include "puzzle/challenges/FailSystem.hpp"

#include <memory>
#include <stdexcept>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

FailSystem::FailSystem(Contexts& contexts) : _contexts(contexts) {
    GameEntity* listener = contexts.game->CreateEntity();
    listener->AddAnyCurrentLevelListener(static_cast<IAnyCurrentLevelListener*>(this));
    _listener = ecs::EntityHandle<GameEntity>(listener);
}

FailSystem::~FailSystem() {
    // The handle yields null once the entity is gone, so the destructor touches only a listener
    // that still exists.
    if (GameEntity* listener = _listener.Get(); listener != nullptr && listener->hasAnyCurrentLevelListener())
        listener->RemoveAnyCurrentLevelListener(static_cast<IAnyCurrentLevelListener*>(this), true);
}

void FailSystem::OnAnyCurrentLevel(GameEntity&, int32_t) { _run = true; }

void FailSystem::OnAnyChallengeRemainingMoves(GameEntity&, int32_t) {
    throw std::logic_error("FailSystem::OnAnyChallengeRemainingMoves is not implemented");
}

void FailSystem::Execute() {
    GameContext& game = *_contexts.game;
    if (!_run || !game.hasQorPlayerMoves() || game.qorPlayerMoves().Value > 0) return;
    if (!game.GetGroup(GameMatcher::VandrelSpreading()).GetEntities().empty()) return;
    // Disarmed before the delay starts; otherwise each pass during that second would schedule
    // another failure.
    _run = false;
    Contexts* contexts = &_contexts;
    // The delayed call outlives nothing it needs: it holds the contexts, not the system.
    tween::Tweens::DelayedCall(
        1.0f, [contexts] { FailLevel(*contexts->game); }, true);
}

void FailSystem::Fail() { FailLevel(*_contexts.game); }

void FailSystem::FailLevel(GameContext& game) {
    // The first result stands: a level completed during the delay is not failed afterwards.
    if (!game.isLevelComplete() && !game.isLevelFailed()) game.isLevelFailed(true);
}

}  // namespace corvane
