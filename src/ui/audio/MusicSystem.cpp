#include "ui/audio/MusicSystem.hpp"

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"

namespace corvane {

MusicSystem::MusicSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.audio, AudioMatcher::Music().Added()), _contexts(contexts) {}

void MusicSystem::Execute(std::vector<AudioEntity*>&) {
    AudioContext& audio = *_contexts.audio;
    if (!audio.hasMusic()) return;
    const MusicComponent& music = audio.music();
    engine::AudioSource* source = music.AudioSource;
    if (!source) return;
    if (music.AudioClip) {
        // Clips are assets kept for the whole run: the source refers to it without owning it.
        source->SetClip(
            std::shared_ptr<const engine::AudioClip>(std::shared_ptr<const engine::AudioClip>(), music.AudioClip));
        source->Play();
    } else {
        source->Stop();
    }
}

}  // namespace corvane
