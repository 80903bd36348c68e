/*
 * Turns a source's settings into voice requests and keeps the ids the backend returns: one for the
 * main clip and a list for the one-shots. Setters store the value and then pass it to the voices
 * held. Before ids are used, the backend generation they were obtained under is compared with the
 * current one, since an id means nothing to another backend. Disabling and destroying both end in
 * StopVoices.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <string>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSettings.hpp"

namespace engine {

// The voice ids, the paused flag and the generation keep their defaults, so stopping the copy
// cannot stop the original's voices.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

// Voices are stopped in OnDestroy; the destructor may run at process exit, after the audio settings.
AudioSource::~AudioSource() = default;

// Call this before touching voice_ or oneShots_: it drops ids of a replaced backend. A new source
// holds generation 0 while the settings start at 1, so its first call takes this branch too.
IAudioBackend* AudioSource::VoicesBackend() {
    if (backendGeneration_ != AudioSettings::BackendGeneration()) {
        voice_ = 0;
        oneShots_.clear();
        paused_ = false;
        backendGeneration_ = AudioSettings::BackendGeneration();
    }
    return &AudioSettings::Backend();
}

bool AudioSource::CanPlay(const char* what) const {
    if (!enabled() || !hasObject() || !gameObject().activeInHierarchy()) {
        Console::LogWarning(std::string("Can not ") + what + " a disabled audio source");
        return false;
    }
    return true;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    IAudioBackend* backend = VoicesBackend();
    if (voice_) backend->SetVolume(voice_, volume_);
    // The scale is kept per shot so the product can be formed again: source volume 0.5 and scale
    // 0.8 give 0.4.
    for (const auto& shot : oneShots_) backend->SetVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    IAudioBackend* backend = VoicesBackend();
    if (voice_) backend->SetPitch(voice_, pitch_);
    for (const auto& shot : oneShots_) backend->SetPitch(shot.voice, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    IAudioBackend* backend = VoicesBackend();
    if (voice_) backend->SetMute(voice_, mute_);
    for (const auto& shot : oneShots_) backend->SetMute(shot.voice, mute_);
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    IAudioBackend* backend = VoicesBackend();
    // The old voice is stopped before the clip is checked, so Play with no clip still silences
    // what the source was playing. One-shots go on.
    if (voice_) {
        backend->Stop(voice_);
        voice_ = 0;
    }
    paused_ = false;
    if (!clip_) {
        Console::LogWarning("AudioSource \"" + name() + "\": Play without a clip");
        return;
    }
    AudioVoiceRequest request;
    request.clip = clip_;
    request.sourceId = GetInstanceID();
    request.volume = volume_;
    request.pitch = pitch_;
    request.mute = mute_;
    request.loop = loop_;
    voice_ = backend->Play(request);
}

void AudioSource::Stop() { StopVoices(); }

void AudioSource::StopVoices() {
    // Stale ids are only forgotten, not sent on: the current backend may have given the same
    // number to another source's voice.
    if (backendGeneration_ != AudioSettings::BackendGeneration()) {
        voice_ = 0;
        oneShots_.clear();
        paused_ = false;
        return;
    }
    IAudioBackend* backend = &AudioSettings::Backend();
    if (voice_) backend->Stop(voice_);
    for (const auto& shot : oneShots_) backend->Stop(shot.voice);
    voice_ = 0;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    IAudioBackend* backend = VoicesBackend();
    // Acts on the main voice alone; one-shots keep sounding.
    if (voice_ && !paused_) {
        backend->SetPaused(voice_, true);
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    IAudioBackend* backend = VoicesBackend();
    if (voice_ && paused_) {
        backend->SetPaused(voice_, false);
        paused_ = false;
    }
}

bool AudioSource::isPlaying() const {
    // A const method cannot drop stale ids as VoicesBackend does, so a generation mismatch simply
    // counts as not playing.
    if (!voice_ || paused_ || backendGeneration_ != AudioSettings::BackendGeneration()) return false;
    return AudioSettings::Backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Console::LogWarning("PlayOneShot was called with a null AudioClip");
        return;
    }
    if (!CanPlay("play")) return;
    IAudioBackend* backend = VoicesBackend();
    // Finished shots are removed here, which keeps the list from growing with each call.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend->IsPlaying(shot.voice); });
    AudioVoiceRequest request;
    request.clip = std::move(clip);
    request.sourceId = GetInstanceID();
    request.volume = volume_ * std::max(volumeScale, 0.0f);
    request.pitch = pitch_;
    request.mute = mute_;
    request.oneShot = true;
    AudioVoiceId voice = backend->Play(request);
    oneShots_.push_back({voice, std::max(volumeScale, 0.0f)});
}

void AudioSource::OnEnable() {
    // Runs at every enable, not just the first; as OnDisable stopped the voices, the clip starts
    // from its beginning again.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::OnDestroy() { StopVoices(); }

}  // namespace engine
