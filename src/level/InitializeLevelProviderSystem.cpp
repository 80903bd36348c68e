/*
 * Both start-up and an InitializeLevelProvider flag added in the input context end in the same
 * provider call, while teardown asks the provider to clean up instead.
 */
#include "level/InitializeLevelProviderSystem.hpp"

#include "level/ILevelProvider.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/input/InputContext.hpp"
#include "model/input/InputMatcher.hpp"

namespace corvane {

InitializeLevelProviderSystem::InitializeLevelProviderSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.input, InputMatcher::InitializeLevelProvider().Added()), _contexts(contexts) {}

void InitializeLevelProviderSystem::Initialize() { InitializeProvider(); }

void InitializeLevelProviderSystem::TearDown() {
    // A game without the component, or with one that holds null, has nothing to clean up.
    if (_contexts.game->hasLevelProvider() && _contexts.game->levelProvider().Value != nullptr)
        _contexts.game->levelProvider().Value->CleanUp();
}

bool InitializeLevelProviderSystem::Filter(InputEntity& entity) { return entity.isInitializeLevelProvider(); }

// The batch is not looped over, so several requests collected together initialise the provider
// once.
void InitializeLevelProviderSystem::Execute(std::vector<InputEntity*>& /*entities*/) { InitializeProvider(); }

void InitializeLevelProviderSystem::InitializeProvider() {
    if (_contexts.game->hasLevelProvider() && _contexts.game->levelProvider().Value != nullptr)
        _contexts.game->levelProvider().Value->Initialize();
}

}  // namespace corvane
