#pragma once

// The part of a context that does not depend on its entity class: entity creation, reuse and destruction,
// component pools and ownership of component instances, entity indices by name, and the entity events.
// Code that works on any context (the game switcher tagging new entities) holds a ContextBase&.
// Context<TEntity> (Context.hpp) adds the typed entity API and the groups.
//
//   context.OnEntityCreated.Add([](ecs::ContextBase& c, ecs::Entity& e) { ... });
//   context.ToString();                 // the context's name
//   context.AddEntityIndex(std::make_unique<ecs::EntityIndex<GameEntity, std::string>>(...));
//   auto& index = context.GetEntityIndex("GameTag");   // throws ContextEntityIndexDoesNotExistException
//   context.Reset();                    // destroys every entity, restarts creation indices
//
// Entity objects are never freed while the context lives. A destroyed entity that something still retains
// waits aside and is reused only after its last release. The reference-counter factory may be
// SafeAERC::Factory() (the owner-tracking counter built into each entity) or any factory of IAERC counters.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ecs/ComponentPool.hpp"
#include "ecs/ContextInfo.hpp"
#include "ecs/Entity.hpp"
#include "ecs/EntitySet.hpp"
#include "ecs/EntityStorage.hpp"
#include "ecs/IEntityIndex.hpp"
#include "ecs/SafeAERC.hpp"
#include "ecs/Signal.hpp"

namespace ecs {

class ContextBase {
public:
    using EntityEvent = Signal<ContextBase&, Entity&>;

    virtual ~ContextBase();
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;

    int totalComponents() const noexcept { return _totalComponents; }
    const ContextInfo& contextInfo() const noexcept { return _contextInfo; }
    const std::string& name() const noexcept { return _contextInfo.name; }
    std::string ToString() const { return _contextInfo.name; }

    // Living entities.
    int count() const noexcept { return static_cast<int>(_entities.Count()); }
    bool HasEntity(const Entity* entity) const noexcept;
    // Destroyed entities still retained by someone.
    int retainedEntitiesCount() const noexcept { return _retainedCount; }
    // Destroyed entities ready for reuse.
    int reusableEntitiesCount() const noexcept { return static_cast<int>(_reusable.size()); }

    ComponentPool& GetComponentPool(int index);
    std::span<ComponentPool> componentPools() noexcept {
        return {_pools.get(), static_cast<std::size_t>(_totalComponents)};
    }
    void ClearComponentPool(int index);
    void ClearComponentPools();

    // Destroys every living entity, in creation order.
    void DestroyAllEntities();
    void ResetCreationIndex() noexcept { _creationIndex = _startCreationIndex; }
    // Destroys every entity and restarts creation indices. Groups, indices and handlers stay.
    void Reset();

    void AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex);
    IEntityIndex& GetEntityIndex(const std::string& name) const;
    bool HasEntityIndex(const std::string& name) const;
    void DeactivateAndRemoveEntityIndices();

    // A liveness flag for objects that may outlive the context (collectors, indices): false once it is gone.
    std::shared_ptr<const bool> aliveFlag() const noexcept { return _alive; }

    EntityEvent OnEntityCreated;
    EntityEvent OnEntityWillBeDestroyed;
    EntityEvent OnEntityDestroyed;

protected:
    using BaseEntityFactory = std::function<std::unique_ptr<Entity>()>;

    ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo, AercFactory aercFactory);

    // Makes or reuses an entity object; `make` constructs a new one when none waits for reuse.
    Entity& CreateEntityBase(const BaseEntityFactory& make);

    const EntitySet<Entity>& entitiesBase() const noexcept { return _entities; }

    // Entity changes, reported before the entity's own handlers run.
    virtual void ComponentAddedOrRemoved(Entity& entity, int index, IComponent* component) = 0;
    virtual void ComponentReplaced(Entity& entity, int index, IComponent* previous, IComponent* replacement) = 0;
    // The first part of ComponentReplaced when it would run no handler: gathers the entity into the collectors of
    // the index's groups and returns true. Returns false, perhaps having gathered for some groups (gathering twice
    // changes nothing), as soon as a group has events to raise: ComponentReplaced must follow then.
    virtual bool GatherReplacement(Entity& entity, int index) = 0;
    // Called first thing by the derived destructor: marks the context gone for collectors and indices that
    // outlive it, and drops the entity indices while the groups they follow still exist.
    void ShutDown() noexcept;
    // Entities changed (a typed entity list may need refreshing).
    virtual void EntitiesChanged() {}

private:
    friend class Entity;

    void EntityDestroyRequested(Entity& entity);
    void EntityReleased(Entity& entity);
    // Storage of the component instances the context makes: per index, blocks of same-class instances, freed
    // (and destroyed) only with the context.
    void* ArenaAllocate(int index, std::size_t size, std::size_t align, void (*destroy)(void*));
    void ArenaCommit(int index) noexcept { ++_arenas[static_cast<std::size_t>(index)].back().used; }
    // The rows of the slot table of the block a new entity id falls in (made with the block's first entity).
    detail::SlotCell* BlockSlots(std::uint32_t id);
    // A row of Entity::kSlotStride empty slots, freed with the context.
    IComponent** NewRow();
    // What CreateEntityBase does once a new object is made: its id, slots, lists and counter.
    void Adopt(Entity& entity, bool inStorage, detail::SlotCell* slots);

    int _totalComponents;
    int _startCreationIndex;
    int _creationIndex;
    ContextInfo _contextInfo;
    AercFactory _aercFactory;
    std::unique_ptr<ComponentPool[]> _pools;
    struct ArenaBlock {
        std::byte* memory;
        std::size_t size;
        std::size_t align;
        std::size_t capacity;
        std::size_t used;
        void (*destroy)(void*);
    };
    std::unique_ptr<std::vector<ArenaBlock>[]> _arenas;
    // Component slots of the entities: per block of Entity::kSlotStride ids, a table of the head and a row per
    // index (see detail::SlotCell); a row is made only once an entity of the block has the index, so an index
    // nobody uses costs one cell per block.
    std::vector<std::unique_ptr<detail::SlotCell[]>> _blocks;
    std::vector<std::unique_ptr<IComponent*[]>> _rows;  // every row made
    EntityStorage _storage;                             // the entity objects made here (the factory's `new`)
    // Every entity object is owned through exactly one of _entities, _aside and _reusable.
    std::vector<std::unique_ptr<IAERC>> _counters;  // by id, when a custom counter factory is set
    EntitySet<Entity> _entities;                    // living, in creation order
    EntitySet<Entity> _aside;                       // destroyed, waiting for the last release
    std::vector<Entity*> _reusable;                 // destroyed and released
    std::vector<Entity*> _heapObjects;              // objects the factory made outside _storage (deleted)
    std::vector<std::uint32_t> _versions;           // by id: grows every time the object is reused
    int _retainedCount = 0;                         // of _aside, the ones fully destroyed
    std::vector<Entity*> _destroyBuffer;
    std::unordered_map<std::string, std::unique_ptr<IEntityIndex>> _entityIndices;
    std::vector<IEntityIndex*> _entityIndexOrder;
    std::shared_ptr<bool> _alive;
};

inline const ContextInfo& Entity::contextInfo() const noexcept { return Ctx()->_contextInfo; }

inline int Entity::totalComponents() const noexcept { return static_cast<int>(_slots[-1].totalComponents); }

inline bool Entity::InRange(int index) const noexcept {
    return static_cast<std::size_t>(static_cast<unsigned>(index)) < _slots[-1].totalComponents;
}

inline std::uint32_t Entity::version() const noexcept { return Ctx() != nullptr ? Ctx()->_versions[_id] : 0; }

inline IAERC* Entity::aerc() const noexcept { return _customCounter ? Ctx()->_counters[_id].get() : nullptr; }

inline ComponentPool& Entity::Pool(int index) const noexcept { return Ctx()->_pools[static_cast<std::size_t>(index)]; }

inline IComponent* Entity::Slot(int index) const noexcept { return _slots[index].row[Lane()]; }

inline IComponent*& Entity::SlotToWrite(int index) {
    IComponent**& row = _slots[index].row;
    if (row == s_emptyRow) row = Ctx()->NewRow();
    return row[Lane()];
}

inline void Entity::ReplaceComponent(int index, IComponent* component) {
    if (_isEnabled && InRange(index) && component != nullptr) [[likely]] {
        // The shared empty row holds no component: the checked path adds.
        IComponent** slot = _slots[index].row + Lane();
        IComponent* previous = *slot;
        if (previous != nullptr) [[likely]] {
            *slot = component;
            Ctx()->ComponentReplaced(*this, index, previous, component);
            OnComponentReplaced.Invoke(*this, index, previous, component);
            // After the events, so that every handler could still read the previous instance.
            if (previous != component) Pool(index).Push(previous);
            return;
        }
    }
    ReplaceComponentChecked(index, component);
}

template <class T, class Fill>
inline void Entity::ReplaceComponentWith(int index, Fill&& fill) {
    if (_isEnabled && InRange(index)) [[likely]] {
        IComponent** slot = _slots[index].row + Lane();
        ComponentPool& pool = Pool(index);
        IComponent* previous = *slot;
        if (previous != nullptr && !pool.Empty()) [[likely]] {
            IComponent** top = pool.Top();
            T* component = static_cast<T*>(*top);
            fill(*component);
            *slot = component;
            // When only collectors hear of it (they run no user code), the replaced instance simply takes the new
            // one's place in the pool; otherwise the new one leaves the pool before any handler runs.
            if (OnComponentReplaced.Empty() && previous != component && GatherReplacement(index, pool)) [[likely]]
                *top = previous;
            else
                ReplaceFromPool(index, previous, component, pool);
            return;
        }
    }
    T* component = CreateComponent<T>(index);
    fill(*component);
    ReplaceComponent(index, component);
}

inline bool Entity::GatherReplacement(int index, ComponentPool& pool) {
    try {
        return Ctx()->GatherReplacement(*this, index);
    } catch (...) {
        pool.Pop();  // the new instance is the entity's now
        throw;
    }
}

}  // namespace ecs
