/*
 * Clears the Modal flag on entities that have just gained Destroyed. The filter asks for both
 * flags, so destroyed entities that are not modals, or have already lost the flag, pass by
 * untouched.
 */
#include "ui/modal/RemoveModalWhenDestroyedSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

RemoveModalWhenDestroyedSystem::RemoveModalWhenDestroyedSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Destroyed().Added()), _contexts(contexts) {}

bool RemoveModalWhenDestroyedSystem::Filter(GameEntity& entity) { return entity.isDestroyed() && entity.isModal(); }

void RemoveModalWhenDestroyedSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) entity->isModal(false);
}

}  // namespace corvane
