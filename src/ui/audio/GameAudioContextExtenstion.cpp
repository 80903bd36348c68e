/*
 * Creates an Audio entity that requests a clip on the Game source; while that source is not set,
 * the request carries a null source instead of failing.
 */
#include "ui/audio/GameAudioContextExtenstion.hpp"

#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"

namespace corvane {

AudioEntity* GameAudioContextExtenstion::CreateGameAudio(AudioContext& context, engine::AudioClip* clip) {
    engine::AudioSource* source = context.hasGameAudioSource() ? context.gameAudioSource().Value : nullptr;
    AudioEntity* entity = context.CreateEntity();
    entity->AddAudio(clip, source);
    return entity;
}

}  // namespace corvane
