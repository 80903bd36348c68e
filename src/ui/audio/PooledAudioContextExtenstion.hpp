#pragma once

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace corvane {

class AudioContext;
class AudioEntity;

// Sound requests on a source of their own, borrowed from the audio-source pool until it has stopped playing.
class PooledAudioContextExtenstion {
public:
    // Takes a source from the pool (activating its object), marks it lent with one entity and returns a second
    // entity, the one-frame request to play `clip` on it. The pool exists once the app systems have been
    // initialised; a new source needs the active game's configuration. Throws when there is no pool.
    static AudioEntity* CreatePooledAudio(AudioContext& context, engine::AudioClip* clip);
    // The same, also handing the borrowed source to the caller.
    static AudioEntity* CreatePooledAudio(AudioContext& context, engine::AudioClip* clip,
                                          engine::AudioSource*& audioSource);
};

}  // namespace corvane
