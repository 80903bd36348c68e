/*
 * Runs a timed challenge through three systems that share the game's remaining-time component. The
 * start system sets it when a level becomes current, the frame system lowers it or fails the
 * level, and the end system turns what is left into a score. The component's presence marks a
 * timed run, so removing it in CleanUp stops the countdown.
 */
#include "puzzle/challenges/ChallengeTimeFeature.hpp"

#include <memory>
#include <string>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "services/time/TimeService.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane {

namespace {

constexpr const char* TimeType = "Time";

}  // namespace

ChallengeTimeStartSystem::ChallengeTimeStartSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CurrentLevel().Added()), _contexts(contexts) {}

// Checks the component again because an entity collected earlier may have lost it before the
// system runs.
bool ChallengeTimeStartSystem::Filter(GameEntity& entity) {
    return entity.hasCurrentLevel() && _contexts.game->hasLevelType();
}

void ChallengeTimeStartSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, TimeType);
    // A level of another type, or a challenge without a time, clears away whatever an earlier
    // timed run left behind.
    if (challenge == nullptr || !challenge->hasChallengeTime()) {
        CleanUp();
        return;
    }
    AppEntity* active = _contexts.app->activeGameEntity();
    // The flag marks the one timer view, so a restart keeps the existing HUD. Without an active
    // game there is no name to build the asset from, and the time still runs without a HUD.
    if (!game.isChallengeTimerView() && active != nullptr) {
        GameEntity* view =
            ViewGameContextExtension::CreateGameCanvasView(game, active->game().GameName + TimerViewAsset, false);
        if (view != nullptr) view->isChallengeTimerView(true);
    }
    game.isChallengeMoveInProgress(false);
    // Replacing the value gives a restarted challenge its full time again.
    game.ReplaceChallengeRemainingTime(challenge->challengeTime().Value);
}

// Each step holds up when there is nothing to undo, so this may run for every untimed level and
// more than once.
void ChallengeTimeStartSystem::CleanUp() {
    GameContext& game = *_contexts.game;
    game.isChallengeMoveInProgress(false);
    if (game.hasChallengeRemainingTime()) game.RemoveChallengeRemainingTime();
    if (GameEntity* view = game.challengeTimerViewEntity()) {
        // The mark is taken off first, so the context no longer finds this view as the timer when
        // it is destroyed.
        view->isChallengeTimerView(false);
        view->Destroy();
    }
}

ChallengeTimeSystem::ChallengeTimeSystem(Contexts& contexts) : _contexts(contexts) {}

void ChallengeTimeSystem::Execute() {
    GameContext& game = *_contexts.game;
    if (!game.hasChallengeRemainingTime() || !game.hasCurrentLevel()) return;
    // Frames spent in these states are not made up for later, as only the current frame's time is
    // taken off.
    if (game.isLevelComplete() || game.isLevelFailed() || _contexts.gameState->isPause()) return;
    if (ModalService::Instance != nullptr && ModalService::Instance->HasAnyModalUi()) return;
    const float left = game.challengeRemainingTime().Value - TimeService::Instance().DeltaTime();
    // With 0.02 s left and a frame of 0.03 s the result is below zero, so the level fails; exactly
    // zero fails too. The failed mark then stops the countdown at the check above.
    if (left > 0.0f)
        game.ReplaceChallengeRemainingTime(left);
    else
        game.isLevelFailed(true);
}

ChallengeTimeEndSystem::ChallengeTimeEndSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

bool ChallengeTimeEndSystem::Filter(GameEntity& entity) {
    return entity.isLevelComplete() && _contexts.game->hasLevelType();
}

void ChallengeTimeEndSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    GameEntity* challenge = ChallengeEntities::CurrentOfType(game, TimeType);
    if (challenge == nullptr || !game.hasChallengeRemainingTime()) return;
    const float left = game.challengeRemainingTime().Value;
    // The score is stored as whole seconds, cut down: 12.7 s becomes 12. Against a stored 12, 11.9
    // s changes nothing and 13.2 s stores 13. A first completion is stored even when it comes to
    // 0.
    if (!challenge->hasChallengeScore() || left > static_cast<float>(challenge->challengeScore().Value))
        challenge->ReplaceChallengeScore(static_cast<int>(left));
}

ChallengeTimeFeature::ChallengeTimeFeature(Contexts& contexts) {
    // Added in the order of a run: set the time, count it down, score it.
    Add(std::make_shared<ChallengeTimeStartSystem>(contexts));
    Add(std::make_shared<ChallengeTimeSystem>(contexts));
    Add(std::make_shared<ChallengeTimeEndSystem>(contexts));
}

}  // namespace corvane
