/*
 * Reports the start of a normal level one time per request. The TrackLevelStart flag is the
 * request: Filter holds it back while blockers remain, and Execute sends the report and lowers the
 * flag.
 */
#include "level/TrackLevelStartedSystem.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

// Two triggers are needed: if the flag is raised while blockers are up, it is their removal that
// brings the system back to Filter.
TrackLevelStartedSystem::TrackLevelStartedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, {GameMatcher::GameUiBlockers().Removed(), GameMatcher::TrackLevelStart().Added()}),
      _contexts(contexts) {}

bool TrackLevelStartedSystem::Filter(GameEntity& /*entity*/) {
    GameContext& game = *_contexts.game;
    if (!game.isTrackLevelStart()) return false;
    if (game.hasGameUiBlockers() && game.gameUiBlockers().Value && !game.gameUiBlockers().Value->empty()) return false;
    return game.hasLevelType() && game.levelType().Value == LevelService::NormalType;
}

void TrackLevelStartedSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    if (Tracking::Instance != nullptr)
        LevelTrackingExtension::TrackLevelStart(*Tracking::Instance, LevelService::CurrentLevel(),
                                                LevelService::CompletedLevels(), game.isLevelReused(),
                                                game.levelType().Value);
    // Lowered even without a tracker, so the request does not linger until one exists.
    game.isTrackLevelStart(false);
}

}  // namespace corvane
