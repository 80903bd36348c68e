#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;

// Once all services are up, lets the attribution SDK send the first packages it held back.
class AddAdjustSessionCallbackParameterSystem : public ecs::ReactiveSystem<AppEntity> {
    ECS_SYSTEM_NAME("AddAdjustSessionCallbackParameterSystem")

public:
    explicit AddAdjustSessionCallbackParameterSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(AppEntity& entity) override;
    void Execute(std::vector<AppEntity*>& entities) override;
};

}  // namespace corvane
