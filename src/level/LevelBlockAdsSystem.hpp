#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/ContextsDecl.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Keeps advertisements away while the player has completed fewer than MinLevelForAds levels.
class LevelBlockAdsSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("LevelBlockAdsSystem")

public:
    explicit LevelBlockAdsSystem(Contexts& contexts);
    void TearDown() override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
