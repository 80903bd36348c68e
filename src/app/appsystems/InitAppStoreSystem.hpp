#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Makes the store-page service (AppStoreService::Instance) when the app systems initialise.
class InitAppStoreSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitAppStoreSystem")

public:
    explicit InitAppStoreSystem(Contexts&) {}
    void Initialize() override;
};

}  // namespace corvane
