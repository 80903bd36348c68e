/*
 * Walks the marking entities and ends the loan of each source that the pool no longer reports as
 * playing, measured against one audio clock reading for the whole pass.
 */
#include "ui/audio/PushPooledAudioSourceToPoolSystem.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioSettings.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "ui/audio/AudioSourcePool.hpp"

namespace corvane {

PushPooledAudioSourceToPoolSystem::PushPooledAudioSourceToPoolSystem(Contexts& contexts)
    : _contexts(contexts), _audioSources(contexts.audio->GetGroup(AudioMatcher::PooledAudioSource())) {
    _buffer.reserve(16);
}

void PushPooledAudioSourceToPoolSystem::Execute() {
    AudioContext& audio = *_contexts.audio;
    if (!audio.hasAudioSourcePool()) return;
    AudioSourcePool* pool = audio.audioSourcePool().Value.get();
    if (!pool) return;
    const double now = engine::AudioSettings::dspTime();
    // Copied into a buffer first, because destroying an entity inside the loop changes the group
    // it came from.
    _audioSources.GetEntities(_buffer);
    for (AudioEntity* entity : _buffer) {
        engine::AudioSource* source = entity->pooledAudioSource().Value;
        if (source && pool->IsPlaying(*source, now)) continue;
        // A null source has nothing to give back, but its entity is still destroyed below so that
        // the mark does not linger.
        if (source) {
            source->gameObject().SetActive(false);
            pool->Push(source);
        }
        entity->Destroy();
    }
    _buffer.clear();
}

}  // namespace corvane
