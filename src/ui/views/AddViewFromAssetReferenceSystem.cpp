#include "ui/views/AddViewFromAssetReferenceSystem.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/addressables/AnyAsyncOperationHandle.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "ui/views/IView.hpp"
#include "ui/views/ViewCreationFailure.hpp"
#include "ui/views/ViewPoolProvider.hpp"

namespace corvane {

namespace {

// A copy of the loaded template under the parent, and its view; a copy without one is destroyed again.
IView* InstantiateView(const engine::GameObject& asset, engine::Transform* parentTransform) {
    engine::GameObject* object = nullptr;
    try {
        object = engine::GameObject::Instantiate(asset, parentTransform);
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string(error.what()) + " " + asset.name());
        throw;
    }
    IView* view = object->GetComponent<IView>();
    if (view == nullptr) engine::Object::Destroy(object);
    return view;
}

}  // namespace

AddViewFromAssetReferenceSystem::AddViewFromAssetReferenceSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::AnyOf({GameMatcher::AssetReference(), GameMatcher::AssetString()}).Added()}),
      _contexts(contexts) {}

AddViewFromAssetReferenceSystem::~AddViewFromAssetReferenceSystem() {
    // The destroy subscriptions call back into this system: end those whose entity is still the same.
    for (auto& [entity, pending] : _entitiesToAsyncOperationHandles)
        if (entity->version() == pending.version && entity->isEnabled()) entity->OnDestroyEntity.Remove(pending.token);
}

bool AddViewFromAssetReferenceSystem::Filter(GameEntity& entity) {
    return (entity.hasAssetReference() || entity.hasAssetString()) && !entity.hasView();
}

void AddViewFromAssetReferenceSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (!entity->isEnabled() || !Filter(*entity)) continue;
        AddView(*entity);
    }
}

void AddViewFromAssetReferenceSystem::AddView(GameEntity& entity) {
    const bool byReference = entity.hasAssetReference();
    std::string address;
    bool autoRelease = false;
    if (byReference) {
        const engine::AssetReference* reference = entity.assetReference().Value;
        address = reference != nullptr ? reference->RuntimeKey() : std::string();
        autoRelease = entity.assetReference().AutoRelease;
    } else {
        address = entity.assetString().Value;
        autoRelease = entity.assetString().AutoRelease;
    }

    const engine::AsyncOperationHandle<engine::GameObject*> handle =
        engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
    entity.ReplaceAsyncOperationHandle(engine::AnyAsyncOperationHandle(handle));
    if (autoRelease && !entity.isPooled()) ReleaseWithEntity(entity, handle);

    engine::GameObject* asset = nullptr;
    try {
        asset = handle.WaitForCompletion();
    } catch (const std::exception&) {
        asset = nullptr;
    }
    if (asset == nullptr) {
        ViewCreationFailure::Handle(entity, "Cannot load addressable asset " + address);
        return;
    }

    const std::string name = asset->name();
    IView* parent = entity.hasParent() ? entity.parent().Value : nullptr;
    engine::Transform* parentTransform = parent != nullptr ? &parent->gameObject().transform() : nullptr;
    IView* view = nullptr;
    try {
        if (entity.isPooled()) {
            // The pool keeps the load alive, and the first parent only as a weak reference.
            auto factory = [asset, parentRef = engine::ObjectRef<engine::Transform>(parentTransform)] {
                return InstantiateView(*asset, parentRef.get());
            };
            view = ViewPoolProvider::GetView(_contexts, name, factory, parent);
        } else {
            view = InstantiateView(*asset, parentTransform);
        }
    } catch (const std::exception&) {
        ViewCreationFailure::Handle(entity, std::string());
        return;
    }
    if (view == nullptr) {
        ViewCreationFailure::Handle(entity, "Cannot find resource " + name);
        return;
    }
    entity.ReplaceAsset(name);
    view->name(name);
    view->Link(_contexts, entity);
    entity.AddView(view);
}

void AddViewFromAssetReferenceSystem::ReleaseWithEntity(
    GameEntity& entity, const engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (auto found = _entitiesToAsyncOperationHandles.find(&entity); found != _entitiesToAsyncOperationHandles.end()) {
        // Asked again for the same entity: the earlier load goes now.
        if (found->second.handle.IsValid()) found->second.handle.Release();
        found->second.handle = handle;
        return;
    }
    PendingRelease pending;
    pending.handle = handle;
    pending.version = entity.version();
    pending.token = entity.OnDestroyEntity.Add(
        [this](ecs::Entity& destroyed) { OnEntityDestroyed(static_cast<GameEntity&>(destroyed)); });
    _entitiesToAsyncOperationHandles.emplace(&entity, std::move(pending));
}

void AddViewFromAssetReferenceSystem::OnEntityDestroyed(GameEntity& entity) {
    auto found = _entitiesToAsyncOperationHandles.find(&entity);
    if (found == _entitiesToAsyncOperationHandles.end()) return;
    const engine::AsyncOperationHandle<engine::GameObject*> handle = found->second.handle;
    _entitiesToAsyncOperationHandles.erase(found);
    if (handle.IsValid()) handle.Release();
}

}  // namespace corvane
