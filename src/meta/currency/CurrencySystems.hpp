#pragma once

#include <vector>

#include "ecs/ISystem.hpp"
#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Creates the game's flying-coin layer (pooled) under the game canvas.
class InitializeFlyingCurrencySystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitializeFlyingCurrencySystem")

public:
    explicit InitializeFlyingCurrencySystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

// Turns each collect into a flight request of at most FlyingMoneyParticles coins from where the coins were
// earned (the screen position before the world one, projected through the main camera) and destroys the
// collect. A collect without a position only goes: its coins are already in the wallet.
class CollectCurrencySystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("CollectCurrencySystem")

public:
    explicit CollectCurrencySystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
