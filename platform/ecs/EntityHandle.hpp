#pragma once

// A reference to an entity that notices when the entity was destroyed or its object reused for another
// entity. Entity objects live as long as their context, so the pointer itself never dangles.
//
//   ecs::EntityHandle<GameEntity> h(entity);
//   if (GameEntity* e = h.Get()) ...   // null once the entity was destroyed (and after reuse)

#include <cstdint>

namespace ecs {

template <class TEntity>
class EntityHandle {
public:
    EntityHandle() = default;
    explicit EntityHandle(TEntity* entity) : _entity(entity), _version(entity != nullptr ? entity->version() : 0) {}

    // The entity while it is the same, living entity; null otherwise.
    TEntity* Get() const noexcept {
        return _entity != nullptr && _entity->version() == _version && _entity->isEnabled() ? _entity : nullptr;
    }
    // The same object is still this entity (it may be destroyed but not yet reused).
    bool IsSameEntity() const noexcept { return _entity != nullptr && _entity->version() == _version; }
    // The raw object, whatever it holds now.
    TEntity* Raw() const noexcept { return _entity; }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    bool operator==(const EntityHandle& other) const noexcept {
        return _entity == other._entity && _version == other._version;
    }

private:
    TEntity* _entity = nullptr;
    std::uint32_t _version = 0;
};

}  // namespace ecs
