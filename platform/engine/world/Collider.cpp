/*
 * Keeps one shared list of raw Collider pointers, which OnEnable adds to and OnDisable removes
 * from; ray tests walk it in the order the colliders were enabled.
 */
#include "engine/world/Collider.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"

namespace engine {
namespace {

std::vector<Collider*>& colliders() {
    static std::vector<Collider*> list = [] {
        StaticReset::Register("engine.Collider", [] { colliders().clear(); });
        return std::vector<Collider*>{};
    }();
    return list;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

const std::vector<Collider*>& Collider::enabledColliders() { return colliders(); }

void Collider::OnEnable() {
    auto& list = colliders();
    // Looks first, so a collider enabled twice in a row is still listed, and tested by a ray, only
    // once.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Collider::OnDisable() { std::erase(colliders(), this); }

}  // namespace engine
