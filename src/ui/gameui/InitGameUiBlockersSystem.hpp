#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Starts the set of blockers that hide every game UI view, empty.
class InitGameUiBlockersSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("InitGameUiBlockersSystem")

public:
    explicit InitGameUiBlockersSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
