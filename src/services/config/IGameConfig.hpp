#pragma once

namespace engine {
class AudioSource;
}

namespace corvane {

// The game module's general settings.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;

    // The template from which the audio-source pool makes new sources.
    virtual engine::AudioSource* PooledAudioSource() const = 0;

protected:
    IGameConfig() = default;
    IGameConfig(const IGameConfig&) = default;
    IGameConfig& operator=(const IGameConfig&) = default;
};

}  // namespace corvane
