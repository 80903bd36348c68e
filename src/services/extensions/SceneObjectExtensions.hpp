#pragma once

#include "engine/GameObject.hpp"

namespace corvane {

class SceneObjectExtensions {
public:
    // Sets the active flag of every object; null entries are skipped.
    template <typename Objects>
    static void SetActive(const Objects& objects, bool active) {
        for (engine::GameObject* object : objects) {
            if (object != nullptr) {
                object->SetActive(active);
            }
        }
    }

    // The object's component of type T, or a new one added to it when it has none.
    template <typename T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

}  // namespace corvane
