/*
 * Runs a challenge played against a move count, using three reactive systems that share their
 * state through the game context. A new current level either sets up the run's remaining moves or
 * clears them away. Changes to that count or to the move-in-progress flag lead to the check for a
 * loss, and level completion turns the moves left into a score. The remaining-moves component also
 * marks that such a run is on: without it the check and the scoring do nothing.
 */
#include "puzzle/challenges/ChallengeMovesFeature.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

namespace {

constexpr const char* MovesType = "Moves";

}  // namespace

ChallengeMovesStartSystem::ChallengeMovesStartSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()), _contexts(contexts) {}

bool ChallengeMovesStartSystem::Filter(GameEntity& entity) {
    return entity.hasCurrentLevel() && _contexts.game->hasLevelType();
}

void ChallengeMovesStartSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, MovesType);
    if (challenge == nullptr || !challenge->hasChallengeMoves()) {
        CleanUp();
        return;
    }
    engine::AssetReference& hud = Assets::CatalogCollection()->QorChallenge.QorChallengeGameUiMovesViewRef;
    // A game without a moves HUD asset plays its challenges without that HUD.
    if (!game.isChallengeMovesView() && hud.RuntimeKeyIsValid()) {
        GameEntity* view = ViewGameContextExtension::CreateGameCanvasView(game, &hud, false);
        // The flag is what the check above looks for, so a restart reuses this HUD. If creation
        // fails the flag stays unset and the next start tries again.
        if (view != nullptr) view->isChallengeMovesView(true);
    }
    // A flag left over from a run that was cut off mid-move would keep ChallengeMovesSystem from
    // failing the new run.
    game.isChallengeMoveInProgress(false);
    game.ReplaceChallengeRemainingMoves(challenge->challengeMoves().Value);
}

void ChallengeMovesStartSystem::CleanUp() {
    GameContext& game = *_contexts.game;
    game.isChallengeMoveInProgress(false);
    if (game.hasChallengeRemainingMoves()) game.RemoveChallengeRemainingMoves();
    if (GameEntity* view = game.challengeMovesViewEntity()) {
        view->isChallengeMovesView(false);
        view->Destroy();
    }
}

ChallengeMovesSystem::ChallengeMovesSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, {GameMatcher::ChallengeRemainingMoves().Added(),
                                      GameMatcher::ChallengeMoveInProgress().AddedOrRemoved()}),
      _contexts(contexts) {}

bool ChallengeMovesSystem::Filter(GameEntity&) { return _contexts.game->hasChallengeRemainingMoves(); }

void ChallengeMovesSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    // If the count reaches 0 while the last move is still resolving, this returns. Clearing the
    // in-progress flag triggers the system again, and only then does the run fail, unless that
    // move completed the level.
    if (game.isLevelComplete() || game.isLevelFailed() || game.isChallengeMoveInProgress()) return;
    if (game.challengeRemainingMoves().Value <= 0) game.isLevelFailed(true);
}

ChallengeMovesEndSystem::ChallengeMovesEndSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

bool ChallengeMovesEndSystem::Filter(GameEntity& entity) {
    return entity.isLevelComplete() && _contexts.game->hasLevelType();
}

void ChallengeMovesEndSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, MovesType);
    if (challenge == nullptr || !game.hasChallengeRemainingMoves()) return;
    const int left = game.challengeRemainingMoves().Value;
    // With an old score of 4, 6 moves left store 6. A first completion with 0 left still stores 0,
    // as there is no score to compare with.
    if (!challenge->hasChallengeScore() || challenge->challengeScore().Value < left)
        challenge->ReplaceChallengeScore(left);
}

ChallengeMovesFeature::ChallengeMovesFeature(Contexts& contexts) {
    Add(std::make_shared<ChallengeMovesStartSystem>(contexts));
    Add(std::make_shared<ChallengeMovesSystem>(contexts));
    Add(std::make_shared<ChallengeMovesEndSystem>(contexts));
}

}  // namespace corvane
