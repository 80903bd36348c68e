#pragma once

#include <limits>
#include <vector>

#include "engine/Math.hpp"
#include "engine/world/LayerMask.hpp"
#include "engine/world/Ray.hpp"
#include "engine/world/RaycastHit.hpp"

namespace engine {

// Ray tests against the enabled colliders of active objects, and the 3D gravity value.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // The nearest hit on a collider whose object's layer is in the mask (triggers are skipped unless asked).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = false);
    // Every hit, nearest first, appended to `hits` after clearing it (the buffer is reused by callers).
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                           int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = false);
    static void Reset();
};

// The 2D gravity value (no 2D bodies here).
class Physics2D {
public:
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
    static void Reset();
};

}  // namespace engine
