#pragma once

#include <vector>

#include "ecs/Group.hpp"
#include "ecs/ISystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

class Contexts;

// Once per frame, for every Audio entity with a PatternCounter whose next step has come, creates a one-frame
// Audio entity flagged BeatPattern.
class PatternCounterSystem final : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("PatternCounterSystem")

public:
    explicit PatternCounterSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
    ecs::Group<AudioEntity>* _group;
    std::vector<AudioEntity*> _buffer;
};

}  // namespace corvane
