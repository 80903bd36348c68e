#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

class Contexts;

// Gives every entity that names a built-in resource (Asset, without View and without AssetReference) its view:
// taken from the pool of that name for pooled entities, instantiated under the parent view otherwise; then
// named after the asset, linked and stored in View.
class AddViewFromResourcesSystem : public ecs::ReactiveSystem<GameEntity> {
    ECS_SYSTEM_NAME("AddViewFromResourcesSystem")

public:
    explicit AddViewFromResourcesSystem(Contexts& contexts);
    using ecs::ReactiveSystem<GameEntity>::Execute;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    void AddView(GameEntity& entity);

    Contexts& _contexts;
};

}  // namespace corvane
