#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Adds the active game to the attribution session parameters. It holds its place in the app systems; its behaviour
// comes with its own area's code.
class AddAdjustGameSwitchSessionCallbackParameterSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("AddAdjustGameSwitchSessionCallbackParameterSystem")

public:
    explicit AddAdjustGameSwitchSessionCallbackParameterSystem(Contexts&) {}
    void Execute() override {}
};

}  // namespace corvane
