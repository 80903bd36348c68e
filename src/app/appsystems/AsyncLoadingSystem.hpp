#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Shows and hides the blocking loading overlay. It holds its place in the app systems; its behaviour comes with
// its own area's code.
class AsyncLoadingSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("AsyncLoadingSystem")

public:
    explicit AsyncLoadingSystem(Contexts&) {}
    void Execute() override {}
};

}  // namespace corvane
