/*
 * Builds the switcher's subtree. The initialising system goes in first because it creates the game
 * entities that the switching system looks up.
 */
#include "app/gameswitcher/GameSwitcherFeature.hpp"

#include <memory>

#include "app/gameswitcher/InitializeGameSwitcherSystem.hpp"
#include "app/gameswitcher/SwitchGameSystem.hpp"

namespace corvane {

GameSwitcherFeature::GameSwitcherFeature(Contexts& contexts) {
    Add(std::make_shared<InitializeGameSwitcherSystem>(contexts));
    Add(std::make_shared<SwitchGameSystem>(contexts));
}

}  // namespace corvane
