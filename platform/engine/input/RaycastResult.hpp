#pragma once

#include "engine/Math.hpp"

namespace engine {

class BaseRaycaster;
class GameObject;

// One object under the pointer: what a raycaster found, with what orders it among the others.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    int sortingOrder = 0;  // canvas sorting order (UI)
    int depth = 0;         // drawing order inside the canvas (UI): higher is on top
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace engine
