#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Adds the attribution session parameters once all services are up. It holds its place in the app systems; its
// behaviour comes with its own area's code.
class AddAdjustSessionCallbackParameterSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("AddAdjustSessionCallbackParameterSystem")

public:
    explicit AddAdjustSessionCallbackParameterSystem(Contexts&) {}
    void Execute() override {}
};

}  // namespace corvane
