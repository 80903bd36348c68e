#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/audio/IAudioBackend.hpp"

namespace engine {

class AudioClip;

// Plays clips through the installed audio backend: one main clip (Play / Stop, looping or not) and any
// number of one-shots on top. Volume, pitch and mute apply to every voice of the source at once, also to
// those already playing. Playing needs the source active and enabled (a warning is logged otherwise);
// disabling or destroying it stops its voices. A copy (Instantiate) takes the settings, not the voices.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Sets the main clip; a clip already playing goes on until Stop or the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }  // takes effect at the next Play
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the main clip from its beginning (stopping it first when it plays).
    void Play();
    // Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The main clip plays (one-shots do not count); false while paused.
    bool isPlaying() const;
    // Plays `clip` once at volume() × volumeScale, beside whatever plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioVoiceId voice;
        float scale;
    };

    bool CanPlay(const char* what) const;
    void StopVoices();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    AudioVoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    // The voices belong to this backend installation; after another is installed they are forgotten.
    IAudioBackend* VoicesBackend();
    std::uint64_t backendGeneration_ = 0;
};

}  // namespace engine
