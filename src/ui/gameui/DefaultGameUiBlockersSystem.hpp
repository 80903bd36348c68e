#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Starts the set of blockers that hide the default game UI views, empty.
class DefaultGameUiBlockersSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("DefaultGameUiBlockersSystem")

public:
    explicit DefaultGameUiBlockersSystem(Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
