/*
 * Reacts to a lost Modal flag by erasing those entities from the history and storing the list
 * again.
 */
#include "ui/modal/RemoveModalFromHistorySystem.hpp"

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

RemoveModalFromHistorySystem::RemoveModalFromHistorySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Modal().Removed()), _contexts(contexts) {}

// Disabled entities may pass too, since only their addresses are compared below.
bool RemoveModalFromHistorySystem::Filter(GameEntity& /*entity*/) { return true; }

void RemoveModalFromHistorySystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    if (!game.hasModalHistory()) return;
    const auto history = game.modalHistory().Value;
    // Every occurrence goes: A, B, A without A leaves B.
    for (GameEntity* entity : entities)
        history->erase(std::remove(history->begin(), history->end(), entity), history->end());
    game.ReplaceModalHistory(history);
}

}  // namespace corvane
