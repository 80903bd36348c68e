#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/config/ConfigEntity.hpp"

namespace corvane {

class Contexts;

// Sets the engine's 3D and 2D gravity whenever the game's physics configuration is set or replaced.
class ApplyPhysicsConfigSystem : public ecs::ReactiveSystem<ConfigEntity> {
    ECS_SYSTEM_NAME("ApplyPhysicsConfigSystem")

public:
    explicit ApplyPhysicsConfigSystem(Contexts& contexts);

protected:
    bool Filter(ConfigEntity& entity) override;
    void Execute(std::vector<ConfigEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
