#pragma once

#include "services/config/IGameConfig.hpp"

namespace corvane {

// The game configuration object of a game module, set up with the template audio source that the audio
// pool copies.
class PrefabGameConfig : public IGameConfig {
public:
    PrefabGameConfig() = default;
    explicit PrefabGameConfig(engine::AudioSource* pooledAudioSource) : _pooledAudioSource(pooledAudioSource) {}

    engine::AudioSource* PooledAudioSource() const override { return _pooledAudioSource; }
    void SetPooledAudioSource(engine::AudioSource* source) { _pooledAudioSource = source; }

private:
    engine::AudioSource* _pooledAudioSource = nullptr;
};

}  // namespace corvane
