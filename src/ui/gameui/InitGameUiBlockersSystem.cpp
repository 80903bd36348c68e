/*
 * Installs a new empty set in GameUiBlockers, replacing one that exists, so it must run before
 * blockers are added.
 */
#include "ui/gameui/InitGameUiBlockersSystem.hpp"

#include <memory>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"

namespace corvane {

void InitGameUiBlockersSystem::Initialize() {
    auto blockers = std::make_shared<ObjectSet>();
    if (_contexts.game->hasGameUiBlockers())
        _contexts.game->ReplaceGameUiBlockers(blockers);
    else
        _contexts.game->SetGameUiBlockers(blockers);
}

}  // namespace corvane
