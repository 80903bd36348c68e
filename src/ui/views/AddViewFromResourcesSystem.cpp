#include "ui/views/AddViewFromResourcesSystem.hpp"

#include <exception>
#include <string>

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/assets/Assets.hpp"
#include "ui/views/IView.hpp"
#include "ui/views/ViewCreationFailure.hpp"
#include "ui/views/ViewPoolProvider.hpp"

namespace corvane {

namespace {

// Instantiates the resource under the parent and returns its view; an object without one is destroyed again.
IView* InstantiateView(const std::string& name, engine::Transform* parentTransform) {
    engine::GameObject* object = Assets::Instantiate<engine::GameObject>(true, name, parentTransform);
    IView* view = object->GetComponent<IView>();
    if (view == nullptr) engine::Object::Destroy(object);
    return view;
}

}  // namespace

AddViewFromResourcesSystem::AddViewFromResourcesSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::Asset().Added()), _contexts(contexts) {}

bool AddViewFromResourcesSystem::Filter(GameEntity& entity) {
    return entity.hasAsset() && !entity.hasView() && !entity.hasAssetReference();
}

void AddViewFromResourcesSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // An earlier entity's link may have served or ended this one.
        if (!entity->isEnabled() || !Filter(*entity)) continue;
        AddView(*entity);
    }
}

void AddViewFromResourcesSystem::AddView(GameEntity& entity) {
    const std::string name = entity.asset().Value;
    IView* parent = entity.hasParent() ? entity.parent().Value : nullptr;
    engine::Transform* parentTransform = parent != nullptr ? &parent->gameObject().transform() : nullptr;
    IView* view = nullptr;
    try {
        if (entity.isPooled()) {
            // The pool outlives this request: it keeps the first parent only as a weak reference.
            auto factory = [name, parentRef = engine::ObjectRef<engine::Transform>(parentTransform)] {
                return InstantiateView(name, parentRef.get());
            };
            view = ViewPoolProvider::GetView(_contexts, name, factory, parent);
        } else {
            view = InstantiateView(name, parentTransform);
        }
    } catch (const std::exception&) {
        // The asset service has logged why the resource could not be instantiated.
        ViewCreationFailure::Handle(entity, std::string());
        return;
    }
    if (view == nullptr) {
        ViewCreationFailure::Handle(entity, "Cannot find resource " + name);
        return;
    }
    view->name(name);
    view->Link(_contexts, entity);
    entity.AddView(view);
}

}  // namespace corvane
