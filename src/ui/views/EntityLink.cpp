/*
 * Pairs each Retain of an entity with one Release, passing the link itself as owner both times.
 */
#include "ui/views/EntityLink.hpp"

#include "ecs/Entity.hpp"

namespace corvane {

EntityLink::~EntityLink() { Unlink(); }

void EntityLink::Link(ecs::Entity& entity) {
    // Relinking the same entity must not retain it twice.
    if (_entity == &entity) return;
    Unlink();
    entity.Retain(this);
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) return;
    ecs::Entity* entity = _entity;
    // Cleared first, so a nested Unlink returns early instead of releasing again.
    _entity = nullptr;
    entity->Release(this);
}

}  // namespace corvane
