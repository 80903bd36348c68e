#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"

namespace ecs {
class Entity;
}

namespace corvane {

// Ties a view object to the entity it shows and keeps that entity object from being reused while the link
// stands (it retains the entity with itself as owner). Unlinking, or the end of the object, releases it.
class EntityLink : public engine::Cloneable<EntityLink, engine::Behaviour> {
public:
    EntityLink() = default;
    // A copy of a template is never linked.
    EntityLink(const EntityLink& other) : Cloneable(other) {}
    ~EntityLink() override;

    // Links the entity (unlinking a previous one first).
    void Link(ecs::Entity& entity);
    // Releases the linked entity, if any.
    void Unlink();
    ecs::Entity* entity() const { return _entity; }

protected:
    void OnDestroy() override { Unlink(); }

private:
    ecs::Entity* _entity = nullptr;
};

}  // namespace corvane
