#pragma once

#include <memory>
#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

class Contexts;
class IPlayerPrefs;

// Keeps the player's sound setting in the preferences store: loads it when the app systems initialise (set
// muted only for a stored 1) and writes 1 or 0 on every change. It does not save the store; shutdown does.
class MutedUserDataSystem final : public ecs::ReactiveSystem<AudioEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("MutedUserDataSystem")

public:
    static constexpr const char* Key = "Corvane.Audio.Muted";

    // Over the device's preferences store.
    explicit MutedUserDataSystem(Contexts& contexts);
    // Over the given preferences, which must outlive the system.
    MutedUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs);
    ~MutedUserDataSystem() override;

    void Initialize() override;

protected:
    bool Filter(AudioEntity&) override { return true; }
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    Contexts& _contexts;
    std::unique_ptr<IPlayerPrefs> _ownPrefs;
    IPlayerPrefs& _prefs;
};

}  // namespace corvane
