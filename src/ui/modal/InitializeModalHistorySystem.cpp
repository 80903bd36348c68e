/*
 * Gives the game context a fresh, empty, shared list as its modal history, in place of the list a
 * previous initialise may have stored.
 */
#include "ui/modal/InitializeModalHistorySystem.hpp"

#include <memory>
#include <vector>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void InitializeModalHistorySystem::Initialize() {
    auto history = std::make_shared<std::vector<GameEntity*>>();
    if (_contexts.game->hasModalHistory())
        _contexts.game->ReplaceModalHistory(history);
    else
        _contexts.game->SetModalHistory(history);
}

}  // namespace corvane
