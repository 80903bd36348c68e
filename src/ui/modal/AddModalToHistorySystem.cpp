/*
 * Keeps the modal history in the order in which modals last became top, in a list shared through
 * the game context.
 */
#include "ui/modal/AddModalToHistorySystem.hpp"

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

AddModalToHistorySystem::AddModalToHistorySystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::TopModal().Added()), _contexts(contexts) {}

bool AddModalToHistorySystem::Filter(GameEntity& entity) { return entity.isTopModal(); }

void AddModalToHistorySystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    if (!game.hasModalHistory()) return;
    const auto history = game.modalHistory().Value;
    for (GameEntity* entity : entities) {
        // Erasing before appending keeps an entity in the list at most once: with history A, B, C,
        // a return to A gives B, C, A.
        history->erase(std::remove(history->begin(), history->end(), entity), history->end());
        history->push_back(entity);
    }
    game.ReplaceModalHistory(history);
}

}  // namespace corvane
