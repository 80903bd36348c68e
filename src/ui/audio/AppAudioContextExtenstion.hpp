#pragma once

namespace engine {
class AudioClip;
}

namespace corvane {

class AudioContext;
class AudioEntity;

// Sound requests on the App audio source.
class AppAudioContextExtenstion {
public:
    // A one-frame request to play `clip` once on the App source. Add Volume or Pitch to it in the same frame
    // to change how it plays. The clip must outlive the sound (clips are assets kept for the whole run).
    static AudioEntity* CreateAppAudio(AudioContext& context, engine::AudioClip* clip);
};

}  // namespace corvane
