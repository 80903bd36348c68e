#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Per frame: the backend's update, which saves the user data when it is dirty.
class BackendSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("BackendSystem")

public:
    explicit BackendSystem(Contexts& contexts);
    void Execute() override;
};

}  // namespace corvane
