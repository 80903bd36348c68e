#pragma once

#include <vector>

#include "ecs/Group.hpp"
#include "ecs/ISystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

class Contexts;

// Once per frame, for every Audio entity with a BeatCounter whose beat has come, creates a one-frame Audio
// entity flagged OffBeat, OnBeat, UpBeat or DownBeat after the counter's beat type. The audio clock is read
// once per frame, so every counter is measured against the same time.
class BeatCounterSystem final : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("BeatCounterSystem")

public:
    explicit BeatCounterSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    ecs::Group<AudioEntity>* _group;
    std::vector<AudioEntity*> _buffer;
};

}  // namespace corvane
