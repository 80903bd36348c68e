#pragma once

// Income: each area's gain (its buildings' gains with the island's decoration and upgrade bonus), the
// collect that pays it, the cooldown after it, the ready flag, and the one local notification for the next
// area to become ready. Times are UTC ticks, held in the date range.

#include <utility>
#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;
class IBackendWallet;

// The area's gain: R((1 + 0.05·B)·C) with C its buildings' gains and B the levels of every decoration and
// island upgrade on its island. The cooldown starts when an area first earns something.
class IdleAreaCurrencyGainSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleAreaCurrencyGainSystem")

public:
    explicit IdleAreaCurrencyGainSystem(Contexts& contexts);

    // The gain of an area with building gains `buildings` and island bonus levels `bonus`.
    static int32_t AreaGain(int64_t buildings, int64_t bonus);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleCurrencyGain() && e.hasIdleBuilding(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<std::pair<int32_t, int32_t>> _areas;
    std::vector<GameEntity*> _buffer;
};

// Pays every requested area that is ready when it runs (so two requests in one frame never pay twice).
class IdleAreaCollectSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleAreaCollectSystem")

public:
    explicit IdleAreaCollectSystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& e) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    IBackendWallet* _wallet = nullptr;
};

// The next collect time: last collect + the area's cooldown (5 s after the very first building).
class IdleCollectTimeSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleCollectTimeSystem")

public:
    static constexpr int32_t FirstCooldownSeconds = 5;

    explicit IdleCollectTimeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleLastCollected(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// Every frame: an area is ready when it earns something and its collect time is strictly past.
class IdleReadyToCollectSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("IdleReadyToCollectSystem")

public:
    explicit IdleReadyToCollectSystem(Contexts& contexts);
    void Execute() override;

    // The ready rule for one area at `now`.
    static bool IsReady(GameEntity& area, int64_t nowTicks);

private:
    // Looked up once: building the matcher allocates, and this runs every frame.
    ecs::Group<GameEntity>* _earningAreas;
    std::vector<GameEntity*> _areas;
};

// Notification 150 for the next area to become ready, when that is at least a minute away.
class IdleReadyToCollectNotificationsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleReadyToCollectNotificationsSystem")

public:
    static constexpr int32_t NotificationId = 150;

    explicit IdleReadyToCollectNotificationsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    ecs::Group<GameEntity>* _timedAreas;
    std::vector<GameEntity*> _areas;
};

}  // namespace corvane
