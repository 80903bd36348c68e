/*
 * Turns a StartRound request into a started round; the RoundStarted flag it raises makes Filter
 * drop further requests while it stays set.
 */
#include "level/round/StartRoundSystem.hpp"

#include "model/Contexts.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

namespace corvane {

StartRoundSystem::StartRoundSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.gameState, GameStateMatcher::StartRound().Added()), _contexts(contexts) {}

bool StartRoundSystem::Filter(GameStateEntity& entity) {
    return entity.isStartRound() && !_contexts.gameState->isRoundStarted();
}

void StartRoundSystem::Execute(std::vector<GameStateEntity*>& /*entities*/) {
    // Reset before the flag goes up, so code that reacts to the flag reads a score of zero.
    _contexts.gameState->ReplaceScore(0);
    _contexts.gameState->isRoundStarted(true);
}

}  // namespace corvane
