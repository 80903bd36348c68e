#pragma once

// Structure purchases and states: the three ways of buying a level (coins for buildings, a rewarded video
// counted on decorations, completed puzzle levels checked for island upgrades), the shared level-up, and the
// locked, maxed, unlockable and upgradable flags that gate them.

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;
class IBackendWallet;

// Buildings: the coins of the next level are taken, and only then is the level bought.
class IdleUpgradeStructureWithCurrencySystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("IdleUpgradeStructureWithCurrencySystem")

public:
    explicit IdleUpgradeStructureWithCurrencySystem(Contexts& contexts);
    void Initialize() override;

protected:
    bool Filter(GameEntity& e) override { return e.isIdleStructureUpgradable() && e.hasIdleCurrencyCosts(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    IBackendWallet* _wallet = nullptr;
};

// Decorations: a watched video (the count raised by one together with the buy request) buys a level once the
// count covers the video cost. A count that changes without the request (a reload) buys nothing.
class IdleUpgradeStructureWithAdsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleUpgradeStructureWithAdsSystem")

public:
    explicit IdleUpgradeStructureWithAdsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Island upgrades: bought while the player's completed levels are known; nothing is deducted.
class IdleUpgradeStructureWithLevelsSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleUpgradeStructureWithLevelsSystem")

public:
    explicit IdleUpgradeStructureWithLevelsSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

// The accepted purchase: one level more, its report, one sound for the batch, and every building's gain set
// again so that every area's gain is recomputed in this frame.
class IdleUpgradeStructureSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleUpgradeStructureSystem")

public:
    explicit IdleUpgradeStructureSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.isIdleStructureUpgradable() && e.doIdleStructureUpgrade(); }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<GameEntity*> _gains;
};

// Unlockable: building 0 of the area before (the last area of the island before, for an island's first
// area) is maxed, or there is no such building.
class IdleStructureUnlockableSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureUnlockableSystem")

public:
    explicit IdleStructureUnlockableSystem(Contexts& contexts);

    // The rule for one structure's island and area.
    static bool IsUnlockable(Contexts& contexts, int32_t island, int32_t area);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<GameEntity*> _structures;
};

// Locked: the structure's island is not unlocked.
class IdleStructureLockedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureLockedSystem")

public:
    explicit IdleStructureLockedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::vector<GameEntity*> _structures;
};

class IdleStructureMaxedSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureMaxedSystem")

public:
    explicit IdleStructureMaxedSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& e) override { return e.hasIdleStructureLevel() && e.hasIdleStructureMaxLevel(); }
    void Execute(std::vector<GameEntity*>& entities) override;
};

// Upgradable: not maxed, and for a building not locked either.
class IdleStructureUpgradableSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("IdleStructureUpgradableSystem")

public:
    explicit IdleStructureUpgradableSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity&) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;
};

}  // namespace corvane
