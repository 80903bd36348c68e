#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Handles the back key. It holds its place in the app systems; its behaviour comes with its own area's code.
class GoBackSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("GoBackSystem")

public:
    explicit GoBackSystem(Contexts&) {}
    void Initialize() override {}
    void Execute() override {}
};

}  // namespace corvane
