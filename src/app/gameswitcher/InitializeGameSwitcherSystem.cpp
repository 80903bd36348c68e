/*
 * Installs the switcher service, then publishes each game under its name, so that a requested name
 * can be resolved to a game through the App context.
 */
#include "app/gameswitcher/InitializeGameSwitcherSystem.hpp"

#include <memory>
#include <stdexcept>

#include "app/features/FeatureService.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "model/Contexts.hpp"

namespace corvane {

void InitializeGameSwitcherSystem::Initialize() {
    GameSwitcherService::SetInstance(std::make_unique<GameSwitcherService>(_contexts));
    if (FeatureService::Instance == nullptr) {
        throw std::logic_error("InitializeGameSwitcherSystem: the feature service has not been created");
    }
    // Copies the pointers only; the games stay owned by the feature service.
    _games = FeatureService::Instance->GetGames();
    for (IGame* game : _games) {
        _contexts.app->CreateEntity()->AddGame(game->Name(), game);
    }
}

}  // namespace corvane
