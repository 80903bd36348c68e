#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Creates the store-page service. It holds its place in the app systems; its behaviour comes with its own area's
// code.
class InitAppStoreSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitAppStoreSystem")

public:
    explicit InitAppStoreSystem(Contexts&) {}
    void Initialize() override {}
};

}  // namespace corvane
