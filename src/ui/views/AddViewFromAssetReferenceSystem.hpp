#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "engine/addressables/AnyAsyncOperationHandle.hpp"
#include "engine/addressables/AsyncOperationHandle.hpp"
#include "model/game/GameEntity.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class Contexts;

// Gives every entity that names an addressable asset (AssetReference or AssetString, without View) its view.
// The load is started and awaited within the frame and its handle stored in AsyncOperationHandle; the entity
// gains Asset with the loaded asset's name; the view comes from the pool of that name (pooled entities) or is
// instantiated under the parent view; it is named, linked and stored in View.
//
// Handles of auto-released, unpooled views are released when their entity is destroyed. Pooled views keep
// their load (their pool may make more instances), and handles with AutoRelease false are their owner's.
// The load of a pooled address is made once and shared by every later request of that address, so that a
// view coming back from its pool costs no load.
class AddViewFromAssetReferenceSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("AddViewFromAssetReferenceSystem")

public:
    explicit AddViewFromAssetReferenceSystem(Contexts& contexts);
    ~AddViewFromAssetReferenceSystem() override;
    using ecs::ReactiveSystem<GameEntity>::Execute;

    // Handles waiting to be released with their entity.
    std::size_t PendingReleaseCount() const { return _entitiesToAsyncOperationHandles.size(); }

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    struct PendingRelease {
        engine::AsyncOperationHandle<engine::GameObject*> handle;
        std::uint64_t token = 0;
        std::uint32_t version = 0;
    };

    // The load of a pooled address: the address's only one, held for the pool.
    struct PooledLoad {
        engine::AsyncOperationHandle<engine::GameObject*> handle;
        engine::AnyAsyncOperationHandle anyHandle;
        engine::GameObject* asset = nullptr;
    };

    void AddView(GameEntity& entity);
    // The loaded template of the entity's address, the load stored in its AsyncOperationHandle; null when
    // the load failed.
    engine::GameObject* Load(GameEntity& entity, const std::string& address, bool autoRelease);
    engine::GameObject* LoadPooled(GameEntity& entity, const std::string& address);
    void ReleaseWithEntity(GameEntity& entity, const engine::AsyncOperationHandle<engine::GameObject*>& handle);
    void OnEntityDestroyed(GameEntity& entity);

    Contexts& _contexts;
    std::unordered_map<GameEntity*, PendingRelease> _entitiesToAsyncOperationHandles;
    std::unordered_map<std::string, PooledLoad> _pooledLoads;
};

}  // namespace corvane
