/*
 * Raises the stored best when a changed score exceeds it; an equal score writes nothing, so a best
 * of 50 stays at 50 and becomes 51 at 51.
 */
#include "level/round/HighScoreSystem.hpp"

#include "model/Contexts.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateMatcher.hpp"

namespace corvane {

HighScoreSystem::HighScoreSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.gameState, GameStateMatcher::Score().Added()), _contexts(contexts) {}

void HighScoreSystem::Execute(std::vector<GameStateEntity*>& /*entities*/) {
    GameStateContext& state = *_contexts.gameState;
    if (state.highScore().Value < state.score().Value) state.ReplaceHighScore(state.score().Value);
}

}  // namespace corvane
