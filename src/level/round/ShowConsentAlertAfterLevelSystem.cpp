/*
 * Sets up the reactive trigger on CompletedLevels in the game context; entities that pass Filter
 * reach an Execute with an empty body.
 */
#include "level/round/ShowConsentAlertAfterLevelSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

ShowConsentAlertAfterLevelSystem::ShowConsentAlertAfterLevelSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::CompletedLevels().Added()), _contexts(contexts) {
    (void)_contexts;
}

}  // namespace corvane
