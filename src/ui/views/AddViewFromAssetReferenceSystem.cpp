/*
 * Execute hands each entity that still passes Filter to AddView, which loads the template, obtains
 * a view and attaches it. Unpooled entities go through Load, which starts a load per request and,
 * with AutoRelease, ties its release to the entity's destruction through ReleaseWithEntity and
 * OnEntityDestroyed. Pooled entities go through LoadPooled, which shares one load per address.
 * Both paths report a failed load as null, and AddView passes failures to ViewCreationFailure and
 * returns before it sets Asset or View.
 */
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

// Adding either component queues the entity; Filter then decides on its state when the system
// runs.
AddViewFromAssetReferenceSystem::AddViewFromAssetReferenceSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::AnyOf({GameMatcher::AssetReference(), GameMatcher::AssetString()}).Added()}),
      _contexts(contexts) {}

// The version noted at subscription tells the same life of the entity object from a later reuse,
// whose tokens are not this system's.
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
        // Linking an earlier entity's view can run other code, so an entity queued in this batch
        // may have been ended or served since it was collected.
        if (!entity->isEnabled() || !Filter(*entity)) continue;
        AddView(*entity);
    }
}

void AddViewFromAssetReferenceSystem::AddView(GameEntity& entity) {
    // Static because the address is passed on by pointer: an AssetReference holding null still
    // needs a string that outlives the branch below.
    static const std::string noAddress;
    const std::string* address = &noAddress;
    bool autoRelease = false;
    // AssetReference wins when an entity has both components; the AssetString and its AutoRelease
    // are then ignored.
    if (entity.hasAssetReference()) {
        if (const engine::AssetReference* reference = entity.assetReference().Value) address = &reference->RuntimeKey();
        autoRelease = entity.assetReference().AutoRelease;
    } else {
        address = &entity.assetString().Value;
        autoRelease = entity.assetString().AutoRelease;
    }

    // AutoRelease plays no part for pooled entities, whose load must outlast any one of them.
    engine::GameObject* asset = entity.isPooled() ? LoadPooled(entity, *address) : Load(entity, *address, autoRelease);
    if (asset == nullptr) {
        ViewCreationFailure::Handle(entity, "Cannot load addressable asset " + *address);
        return;
    }

    // Pools are keyed by the template's name while shared loads are keyed by address, so two
    // addresses whose templates have the same name draw from one pool.
    const std::string& name = asset->name();
    IView* parent = entity.hasParent() ? entity.parent().Value : nullptr;
    engine::Transform* parentTransform = parent != nullptr ? &parent->gameObject().transform() : nullptr;
    IView* view = nullptr;
    try {
        if (!entity.isPooled()) {
            view = InstantiateView(*asset, parentTransform);
        } else if (ViewPoolProvider::HasPool(_contexts, name)) {
            // The pool's own factory makes what it lacks.
            view = ViewPoolProvider::GetView(_contexts, name, nullptr, parent);
        } else {
            // The shared load keeps the template alive; the pool holds it and the first parent only as weak
            // references, so a template its owner gave back makes no more views.
            auto factory = [assetRef = engine::ObjectRef<engine::GameObject>(asset),
                            parentRef = engine::ObjectRef<engine::Transform>(parentTransform)]() -> IView* {
                engine::GameObject* original = assetRef.get();
                return original != nullptr ? InstantiateView(*original, parentRef.get()) : nullptr;
            };
            view = ViewPoolProvider::GetView(_contexts, name, factory, parent);
        }
    } catch (const std::exception&) {
        // InstantiateView has already logged an instantiation error with the template's name, so
        // no second message is given here.
        ViewCreationFailure::Handle(entity, std::string());
        return;
    }
    if (view == nullptr) {
        ViewCreationFailure::Handle(entity, "Cannot find resource " + name);
        return;
    }
    // AddViewFromResourcesSystem reacts to Asset being added, but its filter rejects entities that
    // have a View. Adding the View before this method ends keeps it from making a second one,
    // which matters for AssetString entities, as they have no AssetReference to exclude them.
    entity.ReplaceAsset(name);
    // A pooled view used again has its name already: no copy of it.
    if (view->name() != name) view->name(name);
    // Linked before View is added, so whatever reacts to the new View finds it already tied to its
    // entity.
    view->Link(_contexts, entity);
    entity.AddView(view);
}

engine::GameObject* AddViewFromAssetReferenceSystem::Load(GameEntity& entity, const std::string& address,
                                                          bool autoRelease) {
    const engine::AsyncOperationHandle<engine::GameObject*> handle =
        engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
    // The handle is stored, and its release arranged, before the wait. A load that fails is
    // therefore still on the entity and, with AutoRelease, is still given back when the entity is
    // destroyed.
    entity.ReplaceAsyncOperationHandle(engine::AnyAsyncOperationHandle(handle));
    if (autoRelease) ReleaseWithEntity(entity, handle);
    try {
        return handle.WaitForCompletion();
    } catch (const std::exception&) {
        return nullptr;
    }
}

engine::GameObject* AddViewFromAssetReferenceSystem::LoadPooled(GameEntity& entity, const std::string& address) {
    // For two pooled requests of one address, the first finds no entry, loads and stores it; the
    // second takes the else branch and gets the same handle and template without loading.
    auto found = _pooledLoads.find(address);
    // A load given back by someone else is made again.
    if (found != _pooledLoads.end() && !found->second.handle.IsValid()) {
        // The entry's asset pointer came from the load that was given back, so the whole entry
        // goes, not just its handle.
        _pooledLoads.erase(found);
        found = _pooledLoads.end();
    }
    if (found == _pooledLoads.end()) {
        PooledLoad load;
        load.handle = engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
        load.anyHandle = engine::AnyAsyncOperationHandle(load.handle);
        entity.ReplaceAsyncOperationHandle(load.anyHandle);
        try {
            load.asset = load.handle.WaitForCompletion();
        } catch (const std::exception&) {
            load.asset = nullptr;
        }
        // A failed load is not kept: the next request tries again.
        if (load.asset == nullptr) return nullptr;
        // Reached with a non-null asset only, so every cached entry has a template to return.
        found = _pooledLoads.emplace(address, std::move(load)).first;
    } else {
        entity.ReplaceAsyncOperationHandle(found->second.anyHandle);
    }
    return found->second.asset;
}

void AddViewFromAssetReferenceSystem::ReleaseWithEntity(
    GameEntity& entity, const engine::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (auto found = _entitiesToAsyncOperationHandles.find(&entity); found != _entitiesToAsyncOperationHandles.end()) {
        // Asked again for the same entity: the earlier load goes now.
        if (found->second.handle.IsValid()) found->second.handle.Release();
        // The existing subscription stays and will release the new handle. Adding another would
        // leave a token that the single entry cannot hold.
        found->second.handle = handle;
        return;
    }
    PendingRelease pending;
    pending.handle = handle;
    pending.version = entity.version();
    pending.token = entity.OnDestroyEntity.Add(
        [this](ecs::Entity& destroyed) { OnEntityDestroyed(static_cast<GameEntity&>(destroyed)); });
    // Keyed by the entity's address; OnEntityDestroyed removes the entry, so a reused entity
    // object starts with a fresh version and token.
    _entitiesToAsyncOperationHandles.emplace(&entity, std::move(pending));
}

void AddViewFromAssetReferenceSystem::OnEntityDestroyed(GameEntity& entity) {
    auto found = _entitiesToAsyncOperationHandles.find(&entity);
    if (found == _entitiesToAsyncOperationHandles.end()) return;
    // Copied out because erasing the entry destroys the stored handle. The entry is gone before
    // the release runs, so nothing called from there can find it again.
    const engine::AsyncOperationHandle<engine::GameObject*> handle = found->second.handle;
    _entitiesToAsyncOperationHandles.erase(found);
    if (handle.IsValid()) handle.Release();
}

}  // namespace corvane
