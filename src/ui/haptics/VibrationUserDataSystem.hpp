#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/app/AppEntity.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;

// Keeps the player's vibration setting (the App flag VibrationEnabled) in the preferences store: loads it when
// the app systems initialise, with the app configuration's TapticFeedbackEnabledByDefault when nothing usable is
// stored (only a stored integer counts: 1 is on, anything else off), and writes 1 or 0 on every change. It does
// not save the store; shutdown does.
class VibrationUserDataSystem final : public ecs::ReactiveSystem<AppEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("VibrationUserDataSystem")

public:
    static constexpr const char* Key = "Corvane.Vibration.Enabled";

    // Over the given preferences, which must outlive the system.
    VibrationUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs);

    void Initialize() override;

protected:
    bool Filter(AppEntity&) override { return true; }
    void Execute(std::vector<AppEntity*>& entities) override;

private:
    Contexts& _contexts;
    IPlayerPrefs& _playerPrefs;
};

}  // namespace corvane
