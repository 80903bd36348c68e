/*
 * Keeps the Game context's level provider in step with the active game. The start-up call only
 * sets the provider, while a later change of the active game also creates an Input entity that
 * asks for its initialisation.
 */
#include "level/SwitchLevelProviderSystem.hpp"

#include <typeinfo>

#include "app/features/IGame.hpp"
#include "app/features/ILevelBasedGame.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/game/GameContext.hpp"
#include "model/input/InputContext.hpp"
#include "model/input/InputEntity.hpp"

namespace corvane {

SwitchLevelProviderSystem::SwitchLevelProviderSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.app, AppMatcher::ActiveGame().Added()), _contexts(contexts) {}

void SwitchLevelProviderSystem::Initialize() { UpdateLevelProvider(false); }

bool SwitchLevelProviderSystem::Filter(AppEntity& /*entity*/) { return true; }

void SwitchLevelProviderSystem::Execute(std::vector<AppEntity*>& /*entities*/) { UpdateLevelProvider(true); }

void SwitchLevelProviderSystem::UpdateLevelProvider(bool initializeProvider) {
    AppEntity* active = _contexts.app->activeGameEntity();
    // Without a usable active game the previous provider stays in place.
    if (active == nullptr || !active->hasGame() || active->game().Game == nullptr) return;
    // Casting to a reference throws std::bad_cast when the game is not level based.
    auto& levelBased = dynamic_cast<ILevelBasedGame&>(*active->game().Game);
    _contexts.game->ReplaceLevelProvider(levelBased.LevelProvider());
    if (initializeProvider) _contexts.input->CreateEntity()->isInitializeLevelProvider(true);
}

}  // namespace corvane
