/*
 * Answers ray queries by walking the enabled colliders one by one, and holds the 2D and 3D gravity
 * values in one shared state. Both queries filter with the same eligibility test before asking a
 * collider for its hit, so the cost grows with the number of enabled colliders.
 */
#include "engine/world/Physics.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/render/StableSort.hpp"
#include "engine/world/Collider.hpp"

namespace engine {
namespace {

struct State {
    Vector3 gravity{0, -9.81f, 0};
    Vector2 gravity2D{0, -9.81f};
};

State& state() {
    static State s = [] {
        // One registration covers both classes, since they share this state; each Reset restores
        // only its own gravity.
        StaticReset::Register("engine.Physics", [] {
            Physics::Reset();
            Physics2D::Reset();
        });
        return State{};
    }();
    return s;
}

// Liveness is checked first, before the object is asked for its layer. With the default mask,
// layer 2 is refused and the other 31 pass.
bool eligible(const Collider& c, int layerMask, bool hitTriggers) {
    if (!c.IsAlive() || !c.isActiveAndEnabled()) return false;
    if (c.isTrigger && !hitTriggers) return false;
    return LayerMask(layerMask).Contains(c.gameObject().layer());
}

}  // namespace

Vector3 Physics::gravity() { return state().gravity; }
void Physics::SetGravity(Vector3 g) { state().gravity = g; }
void Physics::Reset() { state().gravity = Vector3{0, -9.81f, 0}; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    bool found = false;
    RaycastHit candidate;
    for (const Collider* c : Collider::enabledColliders()) {
        if (!eligible(*c, layerMask, hitTriggers)) continue;
        // Strictly less keeps the first of equal hits: distances 5, 3, 3 return the second
        // collider. The separate candidate leaves `hit` untouched when nothing is found.
        if (c->Raycast(ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask,
                         bool hitTriggers) {
    hits.clear();
    RaycastHit candidate;
    for (const Collider* c : Collider::enabledColliders())
        if (eligible(*c, layerMask, hitTriggers) && c->Raycast(ray, candidate, maxDistance)) hits.push_back(candidate);
    StableSort(hits.begin(), hits.end(),
               [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

Vector2 Physics2D::gravity() { return state().gravity2D; }
void Physics2D::SetGravity(Vector2 g) { state().gravity2D = g; }
void Physics2D::Reset() { state().gravity2D = Vector2{0, -9.81f}; }

}  // namespace engine
