/*
 * Installs a new empty set in DefaultGameUiBlockers, replacing one that exists, so blockers added
 * before initialisation do not carry over.
 */
#include "ui/gameui/DefaultGameUiBlockersSystem.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void DefaultGameUiBlockersSystem::Initialize() {
    auto blockers = std::make_shared<ObjectSet>();
    if (_contexts.game->hasDefaultGameUiBlockers())
        _contexts.game->ReplaceDefaultGameUiBlockers(blockers);
    else
        _contexts.game->SetDefaultGameUiBlockers(blockers);
}

}  // namespace corvane
