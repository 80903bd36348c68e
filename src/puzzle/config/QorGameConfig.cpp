/*
 * Sets up the audio source template on an object that is switched off before the source is added,
 * so it is inactive from the start.
 */
#include "puzzle/config/QorGameConfig.hpp"

#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"

namespace corvane {

QorGameConfig::QorGameConfig() {
    engine::GameObject* object = engine::GameObject::Create("Qor PooledAudioSource");
    object->SetActive(false);
    engine::Object::DontDestroyOnLoad(object);
    _pooledAudioSource = &object->AddComponent<engine::AudioSource>();
}

}  // namespace corvane
