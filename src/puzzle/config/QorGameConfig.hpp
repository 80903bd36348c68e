#pragma once

#include "services/config/IGameConfig.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace corvane {

// The game module's general settings ("Qor GameConfig"): the template of the pooled audio sources, an
// inactive object kept across scenes.
class QorGameConfig : public IGameConfig {
public:
    QorGameConfig();
    engine::AudioSource* PooledAudioSource() const override { return _pooledAudioSource; }

private:
    engine::AudioSource* _pooledAudioSource = nullptr;
};

}  // namespace corvane
