/*
 * Runs challenges limited by both moves and time. When a level becomes current, the start system
 * copies the challenge's limits into the remaining-moves-and-time component of the game context;
 * when the level is completed, the end system turns what is left there into the hard score. That
 * component is the link between the two systems, and its absence means that no such run is going
 * on.
 */
#include "puzzle/challenges/ChallengeMovesAndTimeFeature.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "puzzle/challenges/ChallengeUserDataSystems.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

namespace {

constexpr const char* MovesAndTimeType = "MovesAndTime";

}  // namespace

ChallengeMovesAndTimeStartSystem::ChallengeMovesAndTimeStartSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()), _contexts(contexts) {}

// Checks the component again, since it may have been removed between the moment the entity was
// collected and the moment the system executes.
bool ChallengeMovesAndTimeStartSystem::Filter(GameEntity& entity) {
    return entity.hasCurrentLevel() && _contexts.game->hasLevelType();
}

// The collected entities serve only as a trigger; the challenge itself is looked up in the
// context.
void ChallengeMovesAndTimeStartSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, MovesAndTimeType);
    if (challenge == nullptr || !challenge->hasChallengeMovesAndTime()) {
        CleanUp();
        return;
    }
    // The flag on the view entity tells whether a HUD exists, so restarting the level reuses it.
    // It is set only after a view was created, which means a failed creation is tried again at the
    // next start.
    if (!game.isChallengeMovesAndTimeView())
        if (auto* catalogs = Assets::CatalogCollection();
            catalogs != nullptr && catalogs->MoveAndTime.ChallengeGameUiMovesAndTimeViewRef.RuntimeKeyIsValid()) {
            GameEntity* view = ViewGameContextExtension::CreateGameCanvasView(
                game, &catalogs->MoveAndTime.ChallengeGameUiMovesAndTimeViewRef, false);
            if (view != nullptr) view->isChallengeMovesAndTimeView(true);
        }
    game.isChallengeMoveInProgress(false);
    game.isChallengeFirstMove(false);
    // Replacing overwrites whatever the previous attempt left, so each start begins with the full
    // limits.
    game.ReplaceChallengeRemainingMovesAndTime(challenge->challengeMovesAndTime().Moves,
                                               challenge->challengeMovesAndTime().Time);
}

void ChallengeMovesAndTimeStartSystem::CleanUp() {
    GameContext& game = *_contexts.game;
    game.isChallengeMoveInProgress(false);
    game.isChallengeFirstMove(false);
    // CleanUp runs for each level that is not of this type, often with no run to end, hence the
    // checks before removing anything.
    if (game.hasChallengeRemainingMovesAndTime()) game.RemoveChallengeRemainingMovesAndTime();
    if (GameEntity* view = game.challengeMovesAndTimeViewEntity()) {
        // The flag goes first, so the context no longer reports a HUD while its entity is being
        // destroyed.
        view->isChallengeMovesAndTimeView(false);
        view->Destroy();
    }
}

ChallengeMovesAndTimeEndSystem::ChallengeMovesAndTimeEndSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

bool ChallengeMovesAndTimeEndSystem::Filter(GameEntity& entity) {
    return entity.isLevelComplete() && ChallengeEntities::IsChallengeLevel(*_contexts.game);
}

void ChallengeMovesAndTimeEndSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, MovesAndTimeType);
    if (challenge == nullptr || !game.hasChallengeRemainingMovesAndTime()) return;
    const int moves = game.challengeRemainingMovesAndTime().Moves;
    const float time = game.challengeRemainingMovesAndTime().Time;
    // The first completion stores both parts at once. Seconds are cut to whole ones: 42.9 becomes
    // 42.
    if (!challenge->hasHardChallengeScore()) {
        challenge->AddHardChallengeScore(moves, static_cast<int>(time));
        return;
    }
    // Each part keeps its own best.
    if (moves > challenge->hardChallengeScore().Moves)
        challenge->ReplaceHardChallengeScore(moves, challenge->hardChallengeScore().Time);
    // Reads the score again, so a moves value replaced just above is kept. With 5 moves and 42
    // seconds stored, a finish with 3 moves and 50.7 seconds gives 5 and 50.
    if (time > static_cast<float>(challenge->hardChallengeScore().Time))
        challenge->ReplaceHardChallengeScore(challenge->hardChallengeScore().Moves, static_cast<int>(time));
}

// The start and end systems keep a reference to the contexts, which therefore have to outlive this
// feature.
ChallengeMovesAndTimeFeature::ChallengeMovesAndTimeFeature(Contexts& contexts) {
    Add(std::make_shared<HardChallengeScoreUserDataSystem>(contexts));
    Add(std::make_shared<ChallengeMovesAndTimeStartSystem>(contexts));
    Add(std::make_shared<ChallengeMovesAndTimeEndSystem>(contexts));
}

}  // namespace corvane
