#pragma once

#include <vector>

#include "ecs/ISystem.hpp"

namespace ecs {
template <class TEntity>
class Group;
}

namespace corvane {

class AudioEntity;
class Contexts;

// Every frame, gives the borrowed sources that have gone silent back to the pool: their objects are
// deactivated, the sources pushed into the pool and their marking entities destroyed. Sources still playing
// stay lent. Does nothing before the pool exists.
class PushPooledAudioSourceToPoolSystem final : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("PushPooledAudioSourceToPoolSystem")

public:
    explicit PushPooledAudioSourceToPoolSystem(Contexts& contexts);

    void Execute() override;

private:
    Contexts& _contexts;
    ecs::Group<AudioEntity>& _audioSources;
    std::vector<AudioEntity*> _buffer;
};

}  // namespace corvane
