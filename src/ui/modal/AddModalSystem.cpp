/*
 * Keeps one stack of modal entities per category and sets which modal is shown and which are
 * suspended. Initialize creates an app entity for each configured category, holding a shared
 * vector of entity pointers; Execute later finds that entity by category and appends to the same
 * vector. Initialize has to come first, because modals whose category has no stack entity are
 * passed over and get no state here.
 */
#include "ui/modal/AddModalSystem.hpp"

#include <algorithm>
#include <memory>

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

AddModalSystem::AddModalSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Modal().Added()), _contexts(contexts) {}

void AddModalSystem::Initialize() {
    if (!_contexts.game->hasModalCategories()) return;
    for (ModalCategory category : _contexts.game->modalCategories().Value) {
        AppEntity* entity = _contexts.app->CreateEntity();
        entity->AddModalStack(category, std::make_shared<std::vector<GameEntity*>>());
    }
}

// Execute reads the category of every entity it receives without checking for it, so modals
// lacking one must be dropped here.
bool AddModalSystem::Filter(GameEntity& entity) { return entity.isModal() && entity.hasModalCategory(); }

void AddModalSystem::Execute(std::vector<GameEntity*>& entities) {
    GameContext& game = *_contexts.game;
    if (!game.hasModalCategories()) return;
    const std::vector<ModalCategory> categories = game.modalCategories().Value;
    for (ModalCategory category : categories) {
        _selected.clear();
        for (GameEntity* entity : entities)
            if (entity->modalCategory().Value == category) _selected.push_back(entity);
        if (_selected.empty()) continue;
        AppEntity* stackEntity = _contexts.app->GetEntityWithModalStack(category);
        if (stackEntity == nullptr) continue;
        const auto stack = stackEntity->modalStack().Value;
        if (!stack->empty()) {
            GameEntity* previous = stack->back();
            previous->isTopModal(false);
            previous->ReplaceModalState(ModalState::Suspend);
        }
        // The order must not depend on how the entities were collected: modals with creation
        // indices 7, 5 and 6 are stacked as 5, 6, 7, so 5 and 6 are suspended and 7 is shown.
        std::stable_sort(_selected.begin(), _selected.end(), [](const GameEntity* a, const GameEntity* b) {
            return a->creationIndex() < b->creationIndex();
        });
        stack->insert(stack->end(), _selected.begin(), _selected.end());
        for (std::size_t i = 0; i + 1 < _selected.size(); ++i) _selected[i]->ReplaceModalState(ModalState::Suspend);
        GameEntity* top = _selected.back();
        top->isTopModal(true);
        top->ReplaceModalState(ModalState::Show);
        stackEntity->ReplaceModalStack(category, stack);
    }
    _selected.clear();
}

}  // namespace corvane
