#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/StaticReset.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/logging/TypeName.hpp"

namespace corvane {

// An engine behaviour of which one instance is used: Instance returns the stored live instance, else an
// active T found in the loaded scenes, else creates a scene object named after T with a T on it. A second T that wakes up while one is stored logs a warning and
// destroys itself at once (its scene object stays). Derived types that override Awake call this Awake first;
// they extend InitializeSingleton for their own set-up and call this one from it.
template <typename T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T& Instance() {
        T* instance = instance_.get();
        if (instance == nullptr) {
            // A live T in the loaded scenes (one that woke before the instance was forgotten) is taken first.
            T* found = engine::GameObject::FindObjectOfType<T>();
            if (found != nullptr && found->IsAlive()) {
                instance_ = found;
                RegisterReset();
                instance = found;
            }
        }
        if (instance == nullptr) {
            engine::GameObject* object = engine::GameObject::Create(ShortTypeName());
            // Adding the component to an active object wakes it, which stores it as the instance.
            T& added = object->AddComponent<T>();
            instance_ = &added;
            RegisterReset();
            instance = &added;
        }
        SingletonBehaviour<T>& base = *instance;  // InitializeSingleton is reached through the base
        if (!base.IsInitialized) {
            base.InitializeSingleton();
        }
        return *instance;
    }

    static bool HasInstance() { return instance_.get() != nullptr; }

    // Static reset hook: forgets the instance.
    static void GenericStaticReload() { instance_.reset(); }

    bool IsInitialized = false;

protected:
    SingletonBehaviour() = default;

    virtual void InitializeSingleton() { IsInitialized = true; }

    void Awake() override {
        T* stored = instance_.get();
        if (stored != nullptr && stored != static_cast<T*>(this)) {
            Logger().Warn("There already exists a " + ShortTypeName() + " in this scene. This instance (" +
                          gameObject().name() + ") will be deleted.");
            engine::Object::DestroyImmediate(this);
            return;
        }
        instance_ = static_cast<T*>(this);
        RegisterReset();
        if (!IsInitialized) {
            InitializeSingleton();
        }
    }

    static LibraryLogger& Logger() {
        static LibraryLogger logger(TypeName<SingletonBehaviour<T>>());
        return logger;
    }

    static std::string ShortTypeName() {
        const std::string full = TypeName<T>();
        const auto dot = full.rfind('.');
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }

private:
    static void RegisterReset() {
        engine::StaticReset::Register("SingletonBehaviour<" + TypeName<T>() + ">", [] { GenericStaticReload(); });
    }

    static inline engine::ObjectRef<T> instance_;
};

}  // namespace corvane
