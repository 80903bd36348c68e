#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Creates the native UI service. It holds its place in the app systems; its behaviour comes with its own area's code.
class InitNativeUiSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitNativeUiSystem")

public:
    explicit InitNativeUiSystem(Contexts&) {}
    void Initialize() override {}
};

}  // namespace corvane
