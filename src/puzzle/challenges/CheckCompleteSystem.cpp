/*
 * Decides whether the flood-fill board has become one colour, and ends play if it has. Each colour
 * change leads to a scan of the whole board; the finished flags are set at once, while the level's
 * result follows through a delayed call tied to the current board.
 */
#include "puzzle/challenges/CheckCompleteSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/provider/BoardDelayedCalls.hpp"
#include "tween/Tweens.hpp"

namespace Vandrel {

CheckCompleteSystem::CheckCompleteSystem(corvane::Contexts& contexts)
    : ReactiveSystem(*contexts.game, corvane::GameMatcher::VandrelOccupation().Added()),
      _contexts(contexts),
      _group(contexts.game->GetGroup(corvane::GameMatcher::QorGridCell())) {}

bool CheckCompleteSystem::Filter(corvane::GameEntity&) { return true; }

void CheckCompleteSystem::Execute(std::vector<corvane::GameEntity*>&) {
    bool any = false;
    bool single = true;
    int first = 0;
    for (corvane::GameEntity* cell : _group.GetEntities(_buffer)) {
        // Cells without a colour are passed over. If none has one, `any` stays false and the board
        // does not count as complete.
        if (!cell->hasVandrelOccupation()) continue;
        const int value = cell->vandrelOccupation().Value;
        if (!any) {
            any = true;
            first = value;
        } else if (value != first) {
            single = false;
            break;
        }
    }
    if (any && single) {
        EndGame();
        return;
    }
    // The move that was resolving left more than one colour: the moves rule may judge the run again.
    if (_contexts.game->isChallengeMoveInProgress()) _contexts.game->isChallengeMoveInProgress(false);
}

void CheckCompleteSystem::EndGame() {
    corvane::GameContext& game = *_contexts.game;
    game.isQorRoundFinished(true);
    _contexts.gameState->isQorLevelFinished(true);
    // A board 9 units high waits 0.9 s; without bounds the delay is 0.
    const float height = game.hasLevelBounds() ? game.levelBounds().Value.size().y : 0.0f;
    corvane::BoardDelayedCalls& calls = corvane::BoardDelayedCalls::Instance();
    const uint64_t board = calls.Board();
    corvane::GameContext* context = &game;
    calls.Keep(tween::Tweens::DelayedCall(
        0.1f * height,
        [context, board] {
            // The board number taken at scheduling is compared again, so a late call cannot
            // complete the board that followed.
            if (corvane::BoardDelayedCalls::Instance().Board() != board) return;
            if (context->isLevelComplete() || context->isLevelFailed()) return;
            context->isLevelComplete(true);
            if (context->isChallengeMoveInProgress()) context->isChallengeMoveInProgress(false);
        },
        true));
}

}  // namespace Vandrel
