#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.hpp"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL2_mixer: one chunk per clip (made from the clip's samples, converted to the device's
// format, or loaded from its source file), one mixer channel per playing voice. Volume, mute, pause and
// the master volume are applied; pitch is accepted and ignored (the mixer cannot resample per channel).
// A clip without samples or a file plays silently for its length, so sources still see it end.
class SdlAudioBackend final : public engine::IAudioBackend {
public:
    // Opens the sound device; null (with the reason logged) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(int channels = 32);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    AudioVoiceId Play(const AudioVoiceRequest& request) override;
    void Stop(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void SetPitch(AudioVoiceId voice, float pitch) override;
    void SetMute(AudioVoiceId voice, bool mute) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    bool IsPlaying(AudioVoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    void SetMasterPaused(bool paused) override;
    double Time() const override;

    int deviceFrequency() const { return frequency_; }
    std::size_t cachedClips() const { return chunks_.size(); }

private:
    explicit SdlAudioBackend(int channels);

    struct ClipChunk {
        std::shared_ptr<const AudioClip> clip;  // held so the key's address stays this clip's
        Mix_Chunk* chunk = nullptr;
        std::vector<std::uint8_t> buffer;  // the converted samples the chunk points into
    };
    struct Voice {
        AudioVoiceId id = 0;
        int channel = -1;   // -1: silent voice timed by the clock
        double endsAt = 0;  // silent voices: when they end (infinite when looping)
        double pausedAt = -1;
        float volume = 1;
        bool mute = false;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    Voice* Find(AudioVoiceId id);
    const Voice* Find(AudioVoiceId id) const;
    void ApplyVolume(const Voice& v);
    void Prune();

    int frequency_ = 44100;
    std::uint16_t format_ = 0;
    int deviceChannels_ = 2;
    std::uint64_t startCounter_ = 0;
    std::unordered_map<const AudioClip*, ClipChunk> chunks_;
    std::vector<Voice> voices_;
    std::vector<AudioVoiceId> channelVoice_;  // which voice each mixer channel plays
    AudioVoiceId nextVoice_ = 1;
    bool masterPaused_ = false;
};

}  // namespace engine::sdl
