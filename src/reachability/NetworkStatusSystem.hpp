#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Mirrors the device's connectivity into the App NetworkStatus every frame (replaced only on a change).
class NetworkStatusSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("NetworkStatusSystem")

public:
    explicit NetworkStatusSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
