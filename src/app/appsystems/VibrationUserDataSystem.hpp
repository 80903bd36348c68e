#pragma once

#include "ecs/ISystem.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;

// Keeps the vibration setting in the user data. It holds its place in the app systems; its behaviour comes with
// its own area's code.
class VibrationUserDataSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("VibrationUserDataSystem")

public:
    VibrationUserDataSystem(Contexts&, IPlayerPrefs&) {}
    void Initialize() override {}
    void Execute() override {}
};

}  // namespace corvane
