#pragma once

#include <algorithm>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/world/Collider.hpp"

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

    // The rectangle on the ground plane spanning the boxes of every collider of the object and its active
    // children: x from the smallest minimum x to the largest maximum x, y from the smallest minimum z to the
    // largest maximum z. Starts from the largest finite float as minimum and its negative as maximum, so an
    // object without colliders gives no meaningful rectangle.
    static engine::Rect GetBounds(const engine::GameObject& object) {
        constexpr float largest = std::numeric_limits<float>::max();
        float minX = largest, minZ = largest, maxX = -largest, maxZ = -largest;
        for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
            const engine::Bounds box = collider->bounds();
            minX = std::min(minX, box.min().x);
            minZ = std::min(minZ, box.min().z);
            maxX = std::max(maxX, box.max().x);
            maxZ = std::max(maxZ, box.max().z);
        }
        return engine::Rect(minX, minZ, maxX - minX, maxZ - minZ);
    }

    // The object's component of type T, or a new one added to it when it has none.
    template <typename T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        return object.GetOrAddComponent<T>();
    }
};

}  // namespace corvane
