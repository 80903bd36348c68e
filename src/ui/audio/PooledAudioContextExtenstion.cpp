/*
 * Turns one request for a pooled sound into two entities: one marks the source as lent, the other
 * asks for the clip to be played on it. The marks outlive this call and let the sources be found
 * again once they fall silent.
 */
#include "ui/audio/PooledAudioContextExtenstion.hpp"

#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "ui/audio/AudioSourcePool.hpp"

namespace corvane {

AudioEntity* PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, engine::AudioClip* clip) {
    engine::AudioSource* source = nullptr;
    return CreatePooledAudio(context, clip, source);
}

AudioEntity* PooledAudioContextExtenstion::CreatePooledAudio(AudioContext& context, engine::AudioClip* clip,
                                                             engine::AudioSource*& audioSource) {
    // The component can be present while its pointer is null, so both are tested before the
    // dereference below.
    if (!context.hasAudioSourcePool() || !context.audioSourcePool().Value)
        throw std::logic_error("A pooled sound was requested before the audio-source pool exists.");
    AudioSourcePool& pool = *context.audioSourcePool().Value;
    engine::AudioSource* source = pool.Get();
    source->gameObject().SetActive(true);
    context.CreateEntity()->AddPooledAudioSource(source);
    AudioEntity* request = context.CreateEntity();
    request->AddAudio(clip, source);
    // Written last, so a throw leaves the caller's pointer unchanged.
    audioSource = source;
    return request;
}

}  // namespace corvane
