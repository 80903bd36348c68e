#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using AudioVoiceId = std::uint64_t;  // 0 is no voice

// What a source asks a backend to play.
struct AudioVoiceRequest {
    std::shared_ptr<const AudioClip> clip;  // held by the backend while the voice plays
    std::uint64_t sourceId = 0;             // instance id of the asking source
    float volume = 1;                       // 0 to 1, the source's volume times a one-shot's scale
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    bool oneShot = false;
};

// The sound device behind the audio sources: the null backend (headless, records every call) or a real
// one. Calls with an unknown or finished voice do nothing.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual AudioVoiceId Play(const AudioVoiceRequest& request) = 0;
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
    virtual void SetPitch(AudioVoiceId voice, float pitch) = 0;
    virtual void SetMute(AudioVoiceId voice, bool mute) = 0;
    virtual void SetPaused(AudioVoiceId voice, bool paused) = 0;
    virtual bool IsPlaying(AudioVoiceId voice) const = 0;

    // The whole output: the listener's volume and pause.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetMasterPaused(bool paused) = 0;

    // The audio clock in seconds: monotonic, advanced by the device.
    virtual double Time() const = 0;
};

}  // namespace engine
