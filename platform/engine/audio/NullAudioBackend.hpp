#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.hpp"

namespace engine {

class AudioClip;

// The headless sound device: makes no sound, records what it is asked to play (clip, source, volume, pitch,
// mute, loop, when) and every later change, and follows each voice on the host's clock so that a voice
// ends after its clip's length divided by its pitch (looping voices run until stopped). Its audio clock is
// the frame host's unscaled clock, which tests step by hand. Records are capped (the oldest half is dropped
// past recordLimit) so a long headless run does not grow without end.
class NullAudioBackend final : public IAudioBackend {
public:
    struct PlayRecord {
        AudioVoiceId voice = 0;
        std::string clipName;
        const AudioClip* clip = nullptr;
        std::uint64_t sourceId = 0;
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
        bool oneShot = false;
        double time = 0;
    };

    struct CallRecord {
        enum class Kind { Stop, Volume, Pitch, Mute, Pause, Resume };
        Kind kind = Kind::Stop;
        AudioVoiceId voice = 0;
        float value = 0;
        double time = 0;
    };

    static constexpr std::size_t recordLimit = 10000;

    AudioVoiceId Play(const AudioVoiceRequest& request) override;
    void Stop(AudioVoiceId voice) override;
    void SetVolume(AudioVoiceId voice, float volume) override;
    void SetPitch(AudioVoiceId voice, float pitch) override;
    void SetMute(AudioVoiceId voice, bool mute) override;
    void SetPaused(AudioVoiceId voice, bool paused) override;
    bool IsPlaying(AudioVoiceId voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void SetMasterPaused(bool paused) override;
    double Time() const override;

    const std::vector<PlayRecord>& played() const { return played_; }
    const std::vector<CallRecord>& calls() const { return calls_; }
    void ClearRecords();
    // Voices still playing now.
    std::size_t PlayingVoiceCount() const;
    float masterVolume() const { return masterVolume_; }
    bool masterPaused() const { return masterPaused_; }
    // Current settings of a live voice (volume, pitch, mute); false when the voice is unknown or over.
    bool VoiceState(AudioVoiceId voice, float& volume, float& pitch, bool& mute) const;

private:
    struct Voice {
        AudioVoiceId id = 0;
        AudioVoiceRequest request;
        double position = 0;  // seconds into the clip
        double lastTime = 0;
        bool paused = false;
        bool over = false;
    };

    Voice* Find(AudioVoiceId voice) const;
    void Advance(Voice& voice) const;
    void Record(CallRecord::Kind kind, AudioVoiceId voice, float value);

    mutable std::vector<Voice> voices_;
    std::vector<PlayRecord> played_;
    std::vector<CallRecord> calls_;
    AudioVoiceId nextVoice_ = 1;
    float masterVolume_ = 1;
    bool masterPaused_ = false;
};

}  // namespace engine
