#include "ui/audio/PlayAudioSystem.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IGameConfig.hpp"
#include "ui/audio/AudioSourcePool.hpp"

namespace corvane {

PlayAudioSystem::PlayAudioSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.audio, AudioMatcher::Audio().Added()), _contexts(contexts) {
    _alreadyPlayed.reserve(16);
}

void PlayAudioSystem::Initialize() {
    Contexts* contexts = &_contexts;
    // The configuration is read when a source has to be made, so the pool may exist before a game is active.
    auto pool = std::make_shared<AudioSourcePool>([contexts]() -> engine::AudioSource* {
        const engine::AudioSource* prototype = contexts->config->game()->PooledAudioSource();
        if (!prototype) throw std::logic_error("The game configuration has no pooled audio source template.");
        return engine::GameObject::Instantiate(*prototype);
    });
    _contexts.audio->SetAudioSourcePool(pool);
}

bool PlayAudioSystem::Filter(AudioEntity& entity) { return entity.hasAudio() && !_contexts.audio->isMuted(); }

bool PlayAudioSystem::AlreadyPlayed(const engine::AudioClip* clip) const {
    return std::find(_alreadyPlayed.begin(), _alreadyPlayed.end(), clip) != _alreadyPlayed.end();
}

void PlayAudioSystem::Execute(std::vector<AudioEntity*>& entities) {
    AudioContext& audio = *_contexts.audio;
    AudioSourcePool* pool = audio.hasAudioSourcePool() ? audio.audioSourcePool().Value.get() : nullptr;
    for (AudioEntity* entity : entities) {
        const AudioComponent& request = entity->audio();
        engine::AudioClip* clip = request.AudioClip;
        engine::AudioSource* source = request.AudioSource;
        if (AlreadyPlayed(clip)) continue;
        _alreadyPlayed.push_back(clip);
        // A request made before the sources exist, or without a clip, has nothing to play.
        if (!source || !clip) continue;
        const float volume = entity->hasVolume() ? entity->volume().Value : 1.0f;
        const float pitch = entity->hasPitch() ? entity->pitch().Value : 1.0f;
        // Clips are assets kept for the whole run: the voice refers to it without owning it.
        source->PlayOneShot(std::shared_ptr<const engine::AudioClip>(std::shared_ptr<const engine::AudioClip>(), clip),
                            volume);
        source->SetPitch(pitch);
        if (pool && pitch > 0.0f)
            pool->NoteOneShot(source, engine::AudioSettings::dspTime() + static_cast<double>(clip->length()) / pitch);
    }
    _alreadyPlayed.clear();
}

}  // namespace corvane
