#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;

// Sends the requested haptic feedback. It holds its place in the app systems; its behaviour comes with its own
// area's code.
class TapticFeedbackSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("TapticFeedbackSystem")

public:
    explicit TapticFeedbackSystem(Contexts&) {}
    void Initialize() override {}
    void Execute() override {}
};

}  // namespace corvane
