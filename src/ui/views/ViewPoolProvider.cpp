/*
 * Finds or makes the pool entity of a key, takes a view from it and moves that view under the
 * parent.
 */
#include "ui/views/ViewPoolProvider.hpp"

#include <memory>

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/views/IView.hpp"

namespace corvane {

bool ViewPoolProvider::HasPool(Contexts& contexts, const std::string& key) {
    return contexts.game->GetEntityWithObjectPool(key) != nullptr;
}

IView* ViewPoolProvider::GetView(Contexts& contexts, const std::string& key, const Factory& factory, IView* parent) {
    GameEntity* poolEntity = contexts.game->GetEntityWithObjectPool(key);
    // Later requests for the same key use the stored factory and ignore the one they pass.
    if (poolEntity == nullptr) {
        poolEntity = contexts.game->CreateEntity();
        poolEntity->AddObjectPool(key, std::make_shared<ViewPool>(factory));
    }
    IView* view = poolEntity->objectPool().Value->Get();
    // The pool entity stays even when no view came out, so HasPool is true from then on.
    if (view == nullptr) return nullptr;
    engine::Transform& transform = view->gameObject().transform();
    transform.SetParent(parent != nullptr ? &parent->gameObject().transform() : nullptr, true);
    transform.SetAsLastSibling();
    return view;
}

}  // namespace corvane
