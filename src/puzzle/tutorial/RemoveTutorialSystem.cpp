/*
 * Reacts to added occupations by removing the tutorial drag component once the player's moves are
 * used up.
 */
#include "puzzle/tutorial/RemoveTutorialSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace Qor {

RemoveTutorialSystem::RemoveTutorialSystem(corvane::Contexts& contexts)
    : ReactiveSystem(*contexts.game, corvane::GameMatcher::QorOccupation().Added()), _contexts(contexts) {}

void RemoveTutorialSystem::Execute(std::vector<corvane::GameEntity*>&) {
    corvane::GameContext& game = *_contexts.game;
    // Later occupations find the component gone and stop here.
    if (!game.hasQorTutorialDrag()) return;
    // A missing moves component counts as no moves left.
    if (!game.hasQorPlayerMoves() || game.qorPlayerMoves().Value <= 0) game.RemoveQorTutorialDrag();
}

}  // namespace Qor
