#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

class Contexts;

// Plays the music: a new or replaced Music starts its clip on its source from the beginning; a Music without
// a clip stops its source.
class MusicSystem final : public ecs::ReactiveSystem<AudioEntity> {
    ECS_SYSTEM_NAME("MusicSystem")

public:
    explicit MusicSystem(Contexts& contexts);

protected:
    bool Filter(AudioEntity& entity) override { return entity.hasMusic(); }
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace corvane
