#pragma once

#include "engine/world/Collider.hpp"

namespace engine {

// A box in the object's local space (centre and size), turned, moved and scaled with the object.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

}  // namespace engine
