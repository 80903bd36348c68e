/*
 * Handles modals that lost their Modal flag, one category stack at a time: the closed ones are
 * erased, then the entity left at the back of the list becomes the top modal in the Resume state.
 * The stack is a shared list, edited in place and then stored again on its entity.
 */
#include "ui/modal/RemoveModalSystem.hpp"

#include <algorithm>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

RemoveModalSystem::RemoveModalSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Modal().Removed()), _contexts(contexts) {}

// An entity that has its Modal flag back by now stays on its stack.
bool RemoveModalSystem::Filter(GameEntity& entity) { return !entity.isModal(); }

void RemoveModalSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    if (!game.hasModalCategories()) return;
    const std::vector<ModalCategory> categories = game.modalCategories().Value;
    for (ModalCategory category : categories) {
        AppEntity* stackEntity = _contexts.app->GetEntityWithModalStack(category);
        if (stackEntity == nullptr) continue;
        const auto stack = stackEntity->modalStack().Value;
        bool any = false;
        for (GameEntity* entity : entities) {
            // An entity destroyed outright has lost its category too: it leaves every stack.
            if (entity->hasModalCategory() && entity->modalCategory().Value != category) continue;
            any = true;
            // A disabled entity must not get component changes; it is only erased, by address.
            if (entity->isEnabled()) {
                entity->isTopModal(false);
                entity->ReplaceModalState(ModalState::Hide);
            }
            stack->erase(std::remove(stack->begin(), stack->end(), entity), stack->end());
        }
        // A stack that no closed modal concerns is skipped, so its top is not resumed again.
        if (!any) continue;
        stackEntity->ReplaceModalStack(category, stack);
        // Resuming waits until all closed modals are erased: closing B and C of A, B, C together
        // resumes A and never B.
        if (!stack->empty()) {
            GameEntity* top = stack->back();
            top->isTopModal(true);
            top->ReplaceModalState(ModalState::Resume);
        }
    }
}

}  // namespace corvane
