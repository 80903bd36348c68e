#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/config/ConfigEntity.hpp"

namespace corvane {

class Contexts;

// Applies the game's lighting whenever its configuration is set or replaced: at most one directional-light
// entity (made from the game's "<name> Directional Light" asset), ambient light and fog.
class ApplyLightingConfigSystem : public ecs::ReactiveSystem<ConfigEntity> {
    ECS_SYSTEM_NAME("ApplyLightingConfigSystem")

public:
    explicit ApplyLightingConfigSystem(Contexts& contexts);

protected:
    bool Filter(ConfigEntity& entity) override;
    void Execute(std::vector<ConfigEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
