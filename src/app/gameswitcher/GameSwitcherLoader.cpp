/*
 * Starts the only game by putting a switch request on a new App entity, which SwitchGameSystem
 * carries out when it next executes. No games, or two and more, lead to the ready flag instead.
 */
#include "app/gameswitcher/GameSwitcherLoader.hpp"

#include <stdexcept>

#include "app/features/FeatureService.hpp"
#include "app/features/IGame.hpp"
#include "model/Contexts.hpp"

namespace corvane {

void GameSwitcherLoader::RequestFirstGame() {
    if (FeatureService::Instance == nullptr) {
        throw std::logic_error("GameSwitcherLoader: the feature service has not been created");
    }
    RequestFirstGame(Contexts::sharedInstance(), FeatureService::Instance->GetGames());
}

void GameSwitcherLoader::RequestFirstGame(Contexts& contexts, const std::vector<IGame*>& games) {
    if (games.size() == 1) {
        contexts.app->CreateEntity()->AddRequestGameSwitch(games.front()->Name());
    } else {
        contexts.app->isGameReady(true);
    }
}

}  // namespace corvane
