#pragma once

// The idle save's systems: the migration of the older preference layouts, the load into the entities
// whenever the user data has been (re)loaded, the lifetime coin total, and the seven writers that keep
// "Game.Idle" in step with the entities. The writers differ only in what they collect and which entries
// they write, so they are declared together here.

#include <memory>
#include <vector>

#include "app/systems/Feature.hpp"
#include "ecs/Collector.hpp"
#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateEntity.hpp"

namespace corvane {

class Contexts;
class PlayerIdleLevelSave;

// Moves the values of the two older layouts, kept under keys of their own in the preferences store, into
// "Game.Idle"; moves "Game.TotalIdleCollect" into the user data; stores an empty save on a fresh install;
// marks "Game.Idle" important. It walks the configured island tree (no idle entity exists yet when it runs).
class IdleUserDataMigrationSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleUserDataMigrationSystem")

public:
    explicit IdleUserDataMigrationSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Loads the idle save into the island, area and structure entities, and the total into TotalIdleCollect,
// each time the App flag CloudSaveLoaded is raised, and once at the first frame when it was already raised
// before the feature existed. Then the idle level and experience are computed anew from the loaded levels.
class IdleUserDataLoadedSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("IdleUserDataLoadedSystem")

public:
    explicit IdleUserDataLoadedSystem(Contexts& contexts);
    void Initialize() override;
    void Execute() override;

    // The load itself.
    static void LoadIdle(Contexts& contexts);

private:
    Contexts& _contexts;
    std::unique_ptr<ecs::Collector<AppEntity>> _collector;
    std::vector<AppEntity*> _buffer;
    bool _loadPending = false;
};

// Writes TotalIdleCollect to "Game.TotalIdleCollect" on every change, and supplies it to the lifetime value.
class TotalIdleCollectUserDataSystem : public ecs::ReactiveSystem<GameStateEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("TotalIdleCollectUserDataSystem")

public:
    explicit TotalIdleCollectUserDataSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameStateEntity& entity) override;
    void Execute(std::vector<GameStateEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// The base of the seven writers: one read-modify-write of the save per run over the collected entities.
class IdleSaveWriterSystem : public ecs::ReactiveSystem<GameEntity> {
protected:
    IdleSaveWriterSystem(Contexts& contexts, ecs::TriggerOnEvent trigger);
    void Execute(std::vector<GameEntity*>& entities) override;
    virtual void Write(PlayerIdleLevelSave& save, GameEntity& entity) = 0;

    Contexts& _contexts;
};

class IdleIslandUnlockedUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleIslandUnlockedUserDataSystem")

public:
    explicit IdleIslandUnlockedUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleIsland(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

class IdleIslandUnlockSeenUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleIslandUnlockSeenUserDataSystem")

public:
    explicit IdleIslandUnlockSeenUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleIsland(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

// Writes the shared per-area-index entry as older versions read it, and the island's own entry.
class IdleAreaLastCollectedUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleAreaLastCollectedUserDataSystem")

public:
    explicit IdleAreaLastCollectedUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleLastCollected() && entity.hasIdleArea(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

class IdleBuildingLevelUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleBuildingLevelUserDataSystem")

public:
    explicit IdleBuildingLevelUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleStructureLevel() && entity.hasIdleBuilding(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

// A decoration level past its configured levels is pulled back to the maximum (with a warning); a stored
// level above this version's maximum is left as it is.
class IdleDecorationLevelUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleDecorationLevelUserDataSystem")

public:
    explicit IdleDecorationLevelUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleStructureLevel() && entity.hasIdleDecoration(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

// Also supplies the sum of all structure levels to the lifetime value.
class IdleIslandUpgradeLevelUserDataSystem : public IdleSaveWriterSystem, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleIslandUpgradeLevelUserDataSystem")

public:
    explicit IdleIslandUpgradeLevelUserDataSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& entity) override { return entity.hasIdleStructureLevel() && entity.hasIdleIslandUpgrade(); }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

class IdleDecorationAdsWatchedUserDataSystem : public IdleSaveWriterSystem {
    ECS_SYSTEM_NAME("IdleDecorationAdsWatchedUserDataSystem")

public:
    explicit IdleDecorationAdsWatchedUserDataSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override {
        return entity.hasIdleStructureAdsWatched() && entity.hasIdleDecoration();
    }
    void Write(PlayerIdleLevelSave& save, GameEntity& entity) override;
};

}  // namespace corvane
