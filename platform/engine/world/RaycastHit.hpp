#pragma once

#include "engine/Math.hpp"

namespace engine {

class Collider;
class GameObject;
class Transform;

// What a physics ray test found.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace engine
