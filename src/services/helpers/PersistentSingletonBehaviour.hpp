#pragma once

#include "engine/Application.hpp"
#include "services/helpers/SingletonBehaviour.hpp"

namespace corvane {

// A singleton behaviour whose scene object survives scene loads while the application is playing.
template <typename T>
class PersistentSingletonBehaviour : public SingletonBehaviour<T> {
protected:
    void Awake() override {
        SingletonBehaviour<T>::Awake();
        if (this->IsAlive() && engine::Application::isPlaying()) {
            engine::Object::DontDestroyOnLoad(&this->gameObject());
        }
    }
};

}  // namespace corvane
