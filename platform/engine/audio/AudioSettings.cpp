/*
 * Keeps one process-wide state, the installed backend with the listener's volume and pause, behind
 * the static calls of both AudioSettings and AudioListener. Listener changes are stored as well as
 * passed on, so that a later backend can be given them. Replacing the backend raises a generation
 * number, by which sources find their voice ids stale.
 */
#include "engine/audio/AudioSettings.hpp"

#include <algorithm>

#include "engine/StaticReset.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/audio/NullAudioBackend.hpp"

namespace engine {
namespace {

struct State {
    std::unique_ptr<IAudioBackend> backend;
    float listenerVolume = 1;
    bool listenerPaused = false;
    std::uint64_t generation = 1;
};

State& state() {
    static State instance;
    static const bool registered = [] {
        StaticReset::Register("engine.AudioSettings", [] { AudioSettings::Reset(); });
        return true;
    }();
    (void)registered;
    // Filled on first use; SetBackend and Reset never store null either, so callers dereference it
    // unchecked.
    if (!instance.backend) instance.backend = std::make_unique<NullAudioBackend>();
    return instance;
}

}  // namespace

double AudioSettings::dspTime() { return state().backend->Time(); }

IAudioBackend& AudioSettings::Backend() { return *state().backend; }

void AudioSettings::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    auto& s = state();
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    ++s.generation;
    // The new backend has not heard the listener's settings yet, so the kept ones are handed over.
    s.backend->SetMasterVolume(s.listenerVolume);
    s.backend->SetMasterPaused(s.listenerPaused);
}

NullAudioBackend* AudioSettings::Recorder() { return dynamic_cast<NullAudioBackend*>(state().backend.get()); }

void AudioSettings::Reset() {
    auto& s = state();
    s.listenerVolume = 1;
    s.listenerPaused = false;
    s.backend = std::make_unique<NullAudioBackend>();
    // Raised, not set back to 1: a fresh null backend numbers its voices from 1 again, so an old
    // id could match a new voice.
    ++s.generation;
}

std::uint64_t AudioSettings::BackendGeneration() { return state().generation; }

float AudioListener::volume() { return state().listenerVolume; }

void AudioListener::SetVolume(float volume) {
    auto& s = state();
    s.listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    s.backend->SetMasterVolume(s.listenerVolume);
}

bool AudioListener::pause() { return state().listenerPaused; }

void AudioListener::SetPause(bool paused) {
    auto& s = state();
    s.listenerPaused = paused;
    s.backend->SetMasterPaused(paused);
}

void AudioListener::Reset() { AudioSettings::Reset(); }

}  // namespace engine
