#include "ui/audio/MuteAudioSystem.hpp"

#include "engine/audio/AudioSource.hpp"
#include "model/Contexts.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioMatcher.hpp"

namespace corvane {

MuteAudioSystem::MuteAudioSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.audio, AudioMatcher::Muted().AddedOrRemoved()), _contexts(contexts) {}

void MuteAudioSystem::Execute(std::vector<AudioEntity*>&) {
    AudioContext& audio = *_contexts.audio;
    const bool muted = audio.isMuted();
    // The sources exist from start-up on; a context without them (a bare test or tool) has nothing to mute.
    if (audio.hasAppAudioSource() && audio.appAudioSource().Value) audio.appAudioSource().Value->SetMute(muted);
    if (audio.hasGameAudioSource() && audio.gameAudioSource().Value) audio.gameAudioSource().Value->SetMute(muted);
}

}  // namespace corvane
