#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Starts the set of reasons that keep the splash screen hidden, empty.
class InitSplashScreenBlockersSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitSplashScreenBlockersSystem")

public:
    explicit InitSplashScreenBlockersSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
