#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

class Contexts;

// Mutes or unmutes the App and the Game source whenever the sound setting changes. Pooled sources and the
// music source are left as they are.
class MuteAudioSystem final : public ecs::ReactiveSystem<AudioEntity> {
    ECS_SYSTEM_NAME("MuteAudioSystem")

public:
    explicit MuteAudioSystem(Contexts& contexts);

protected:
    bool Filter(AudioEntity&) override { return true; }
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
