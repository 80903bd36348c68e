/*
 * Registers the "game" session parameter of the Adjust SDK anew from the current App state,
 * whichever of its three triggers fired.
 */
#include "app/appsystems/AddAdjustGameSwitchSessionCallbackParameterSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "sdk/analytics/Adjust.hpp"

namespace corvane {

AddAdjustGameSwitchSessionCallbackParameterSystem::AddAdjustGameSwitchSessionCallbackParameterSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, {AppMatcher::AllServicesInitialized().Added(), AppMatcher::ActiveGame().Added(),
                                     AppMatcher::ActiveGame().Removed()}),
      _app(*contexts.app) {}

// Asks the context because the collected entity may be the one of ActiveGame. Switches before the
// services are up are dropped; the AllServicesInitialized trigger then picks up the game active at
// that point.
bool AddAdjustGameSwitchSessionCallbackParameterSystem::Filter(AppEntity&) { return _app.areAllServicesInitialized(); }

void AddAdjustGameSwitchSessionCallbackParameterSystem::Execute(std::vector<AppEntity*>&) {
    // Removing first leaves the parameter unset when no entity is active or the active one has no
    // Game component.
    sdk::Adjust::removeSessionCallbackParameter("game");
    AppEntity* active = _app.activeGameEntity();
    if (active && active->hasGame()) sdk::Adjust::addSessionCallbackParameter("game", active->game().GameName);
}

}  // namespace corvane
