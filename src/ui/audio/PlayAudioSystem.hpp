#pragma once

#include <vector>

#include "ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

namespace engine {
class AudioClip;
}

namespace corvane {

class Contexts;

// Serves the sound requests of the frame: each clip plays once per batch (the first request for it wins,
// whatever its source), as a one-shot at the request's volume (1 without Volume), after which its source takes
// the request's pitch (1 without Pitch). Nothing plays while muted. On initialisation it creates the pool of
// extra sources, whose new sources are copies of the game configuration's pooled-source template.
class PlayAudioSystem final : public ecs::ReactiveSystem<AudioEntity>, public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("PlayAudioSystem")

public:
    explicit PlayAudioSystem(Contexts& contexts);

    void Initialize() override;

protected:
    bool Filter(AudioEntity& entity) override;
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    bool AlreadyPlayed(const engine::AudioClip* clip) const;

    Contexts& _contexts;
    std::vector<const engine::AudioClip*> _alreadyPlayed;
};

}  // namespace corvane
