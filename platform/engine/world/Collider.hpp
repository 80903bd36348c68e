#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/world/Ray.hpp"
#include "engine/world/RaycastHit.hpp"

namespace engine {

// A shape that ray tests (and so pointer events on world objects) can hit. Enabled colliders on active
// objects are known to Physics.
class Collider : public Behaviour {
public:
    bool isTrigger = false;

    // World-space bounds of the shape.
    virtual Bounds bounds() const = 0;
    // The nearest hit of the ray within maxDistance, if any.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    static const std::vector<Collider*>& enabledColliders();

protected:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
