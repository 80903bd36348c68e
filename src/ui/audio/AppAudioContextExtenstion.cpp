/*
 * Creates a fresh audio entity for each sound request.
 */
#include "ui/audio/AppAudioContextExtenstion.hpp"

#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

AudioEntity* AppAudioContextExtenstion::CreateAppAudio(AudioContext& context, engine::AudioClip* clip) {
    // Without an App source in the context the request is still created, with a null source.
    engine::AudioSource* source = context.hasAppAudioSource() ? context.appAudioSource().Value : nullptr;
    AudioEntity* entity = context.CreateEntity();
    entity->AddAudio(clip, source);
    return entity;
}

}  // namespace corvane
