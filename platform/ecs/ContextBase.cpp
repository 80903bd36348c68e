/*
 * Runs the life cycle of a context's entities and owns the memory behind them and their
 * components. A living entity sits in _entities; destroying it moves it to _aside until its last
 * reference goes, which puts it in _reusable, and the next creation takes it from there before
 * turning to the factory. Ids count up with _versions and select a block of slots shared by
 * neighbouring entities. Component memory comes from arenas kept per index. ShutDown has to run
 * while the groups still exist, so the derived destructor calls it before the base destructor
 * does.
 */
#include "ecs/ContextBase.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <utility>

#include "ecs/EcsException.hpp"

namespace ecs {

ContextBase::ContextBase(int totalComponents, int startCreationIndex, ContextInfo contextInfo, AercFactory aercFactory)
    : _totalComponents(totalComponents),
      _startCreationIndex(startCreationIndex),
      _creationIndex(startCreationIndex),
      _contextInfo(std::move(contextInfo)),
      _aercFactory(std::move(aercFactory)),
      _alive(std::make_shared<bool>(true)) {
    // Checked before the casts to size_t below, where -1 would turn into an enormous array length.
    // The message reads _contextInfo because the parameter has already been moved from.
    if (totalComponents < 0) {
        throw ContextInfoException(
            "Invalid component count " + std::to_string(totalComponents) + " for context '" + _contextInfo.name + "'!",
            "The component count must not be negative.");
    }
    // Without names the indices serve as names: three components become "0", "1" and "2".
    if (_contextInfo.componentNames.empty()) {
        for (int i = 0; i < totalComponents; ++i) _contextInfo.componentNames.push_back(std::to_string(i));
    } else if (static_cast<int>(_contextInfo.componentNames.size()) != totalComponents) {
        throw ContextInfoException("Invalid ContextInfo for '" + _contextInfo.name + "'!\nExpected " +
                                       std::to_string(totalComponents) + " componentName(s) but got " +
                                       std::to_string(_contextInfo.componentNames.size()) + ".",
                                   "The number of component names must equal the component count.");
    }
    _pools = std::make_unique<ComponentPool[]>(static_cast<std::size_t>(totalComponents));
    _arenas = std::make_unique<std::vector<ArenaBlock>[]>(static_cast<std::size_t>(totalComponents));
}

ContextBase::~ContextBase() {
    // Normally done by the derived destructor already; harmless twice.
    ShutDown();
    // Sorted once so that each lookup below is a binary search. std::less gives a total order even
    // for pointers into unrelated allocations, which the built-in < does not promise.
    std::sort(_heapObjects.begin(), _heapObjects.end(), std::less<>());
    auto destroy = [this](Entity* e) {
        if (std::binary_search(_heapObjects.begin(), _heapObjects.end(), e, std::less<>())) {
            delete e;
        } else {
            e->~Entity();  // its memory goes with _storage
        }
    };
    // An entity is in one of three places, living, aside or reusable, so the three loops destroy
    // each object once. The raw item lists can contain null entries, which are skipped.
    for (Entity* e : _entities.RawItems()) {
        if (e != nullptr) destroy(e);
    }
    for (Entity* e : _aside.RawItems()) {
        if (e != nullptr) destroy(e);
    }
    for (Entity* e : _reusable) destroy(e);
    // The lists go with the context untouched: they would read the objects just destroyed.
    for (int i = 0; i < _totalComponents; ++i) {
        for (ArenaBlock& block : _arenas[static_cast<std::size_t>(i)]) {
            // Only the first `used` places hold constructed instances; the rest of the block is
            // raw memory and must not be passed to destroy.
            for (std::size_t k = 0; k < block.used; ++k) block.destroy(block.memory + k * block.size);
            ::operator delete(block.memory, std::align_val_t(block.align));
        }
    }
}

// Returns room for one instance but does not advance `used`. Until the place is counted there, a
// further call for the same type returns the same address and the destructor passes over it. A
// block holds one `destroy` function, so a different one opens a new block.
void* ContextBase::ArenaAllocate(int index, std::size_t size, std::size_t align, void (*destroy)(void*)) {
    std::vector<ArenaBlock>& blocks = _arenas[static_cast<std::size_t>(index)];
    // Capacities run 16, 32, 64 and so on, reaching 1024 with the seventh block. Existing blocks
    // are not moved or enlarged, so instances keep their addresses.
    if (blocks.empty() || blocks.back().used == blocks.back().capacity || blocks.back().destroy != destroy) {
        // Doubling from a few instances up to blocks of at most 1024, which bounds the room left unused.
        const std::size_t capacity = blocks.empty() ? 16 : std::min<std::size_t>(blocks.back().capacity * 2, 1024);
        auto* memory = static_cast<std::byte*>(::operator new(size* capacity, std::align_val_t(align)));
        blocks.push_back(ArenaBlock{memory, size, align, capacity, 0, destroy});
    }
    ArenaBlock& block = blocks.back();
    return block.memory + block.size * block.used;
}

void ContextBase::ShutDown() noexcept {
    // The flag is shared with the groups and collectors. It stays true while the indices are torn
    // down, so that they can still detach, and makes the second call return at once.
    if (!*_alive) return;
    // Indices release their entities through the groups they follow, which still exist here.
    _entityIndexOrder.clear();
    _entityIndices.clear();
    *_alive = false;
}

bool ContextBase::HasEntity(const Entity* entity) const noexcept {
    // Ids start at 0 in every context, so the owning context is compared as well. The entity is
    // dereferenced, so the pointer must refer to an object that still exists.
    return entity != nullptr && &entity->context() == this && _entities.Contains(entity);
}

ComponentPool& ContextBase::GetComponentPool(int index) {
    // As unsigned, a negative index becomes a very large number, so one comparison rejects both
    // ends of the range.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(_totalComponents)) {
        throw EcsException("No component pool at index " + std::to_string(index) + " in context '" + name() + "'!",
                           "The index must be below the context's component count.");
    }
    return _pools[static_cast<std::size_t>(index)];
}

// Assigning a fresh pool also frees the list's capacity. The instances are not destroyed, since
// the pool does not own them.
void ContextBase::ClearComponentPool(int index) { GetComponentPool(index) = ComponentPool(); }

void ContextBase::ClearComponentPools() {
    for (int i = 0; i < _totalComponents; ++i) _pools[static_cast<std::size_t>(i)] = ComponentPool();
}

Entity& ContextBase::CreateEntityBase(const BaseEntityFactory& make) {
    Entity* entity = nullptr;
    if (!_reusable.empty()) {
        entity = _reusable.back();
        _reusable.pop_back();
        // A reused object keeps its id and slots and only gets a new creation index, so Adopt is
        // not needed again.
        entity->Reactivate(_creationIndex++);
    } else {
        bool inStorage = false;
        detail::SlotCell* slots = nullptr;
        {
            // The factory's `new` places the object in this context's storage.
            EntityStorage::Scope making(_storage);
            std::unique_ptr<Entity> made = make();
            if (!made)
                throw EcsException("The entity factory of '" + name() + "' made no entity!",
                                   "The factory must return a new entity.");
            inStorage = _storage.Owns(made.get());
            // Everything that may throw before a list owns the object.
            if (_versions.size() == _versions.capacity()) _versions.reserve(GrownCapacity(_versions.size()));
            if (!inStorage) _heapObjects.reserve(_heapObjects.size() + 1);
            // The size of _versions is the id Adopt will assign, as nothing is added in between.
            // If this throws, `made` still owns the object and destroys it.
            slots = BlockSlots(static_cast<std::uint32_t>(_versions.size()));
            entity = made.release();
        }
        Adopt(*entity, inStorage, slots);
    }
    _entities.Add(entity);
    // The context's own reference, given back at the end of EntityDestroyRequested. It is taken
    // before handlers run, so a handler that retains and releases the entity cannot drop the last
    // one.
    entity->Retain(this);
    EntitiesChanged();
    OnEntityCreated.Invoke(*this, *entity);
    return *entity;
}

void ContextBase::Adopt(Entity& entity, bool inStorage, detail::SlotCell* slots) {
    const auto id = static_cast<std::uint32_t>(_versions.size());
    if (!inStorage) _heapObjects.push_back(&entity);
    _versions.push_back(0);
    entity.Initialize(slots, id, _creationIndex++, false);
    // A factory that makes no counter leaves the entity with the built-in one.
    if (_aercFactory) {
        std::unique_ptr<IAERC> counter;
        try {
            counter = _aercFactory(entity);
            // The table is extended only when there is a counter, so it can be shorter than
            // _versions. Doing it inside the try sends a failed allocation down the same path as a
            // failing factory.
            if (counter) _counters.resize(_versions.size());
        } catch (...) {
            // Never handed out: it waits aside, and goes with the context.
            _aside.Add(&entity);
            throw;
        }
        if (counter) {
            _counters[id] = std::move(counter);
            entity._customCounter = true;
        }
    }
}

detail::SlotCell* ContextBase::BlockSlots(std::uint32_t id) {
    // Blocks of kSlotStride entities: the slots of one index of neighbouring entities are neighbours, so walking
    // a group reads one cache line of slots per eight entities and index.
    const std::size_t block = id / Entity::kSlotStride;
    // Ids arrive in sequence, so a missing block can only be the next one. Every id in a block
    // gets the same pointer, which lies just past the head cells holding the context and component
    // count.
    if (block == _blocks.size()) {
        const auto total = static_cast<std::size_t>(_totalComponents);
        auto cells = std::make_unique_for_overwrite<detail::SlotCell[]>(detail::kSlotHead + total);
        cells[0].context = this;
        cells[1].totalComponents = total;
        // The cells start uninitialised, so each must be given a row. Pointing them at the shared
        // empty row puts off allocating a real one until NewRow is called.
        for (std::size_t i = 0; i < total; ++i) cells[detail::kSlotHead + i].row = Entity::s_emptyRow;
        if (_blocks.size() == _blocks.capacity()) _blocks.reserve(GrownCapacity(_blocks.size()));
        _blocks.push_back(std::move(cells));
    }
    return _blocks[block].get() + detail::kSlotHead;
}

IComponent** ContextBase::NewRow() {
    // make_unique sets the row's pointers to null. When _rows grows it moves only the owning
    // pointers, so rows handed out earlier stay where they are.
    _rows.push_back(std::make_unique<IComponent*[]>(Entity::kSlotStride));
    return _rows.back().get();
}

void ContextBase::EntityDestroyRequested(Entity& entity) {
    // Removal comes first, so handlers of both events below already find the entity gone from the
    // context, while those of the first run before InternalDestroy.
    if (!_entities.Remove(&entity)) {
        throw ContextDoesNotContainEntityException("'" + name() + "' cannot destroy " + entity.ToString() + "!",
                                                   "The entity does not belong to this context.");
    }
    _aside.Add(&entity);
    EntitiesChanged();
    OnEntityWillBeDestroyed.Invoke(*this, entity);
    entity.InternalDestroy();
    OnEntityDestroyed.Invoke(*this, entity);
    // Waits aside until the last owner lets go; this context's own release may be that last one.
    ++_retainedCount;
    entity.Release(this);
}

void ContextBase::EntityReleased(Entity& entity) {
    if (entity.isEnabled()) {
        throw EntityIsNotDestroyedException("Cannot release " + entity.ToString() + "!",
                                            "An entity can only be released when it is destroyed.");
    }
    if (_aside.Remove(&entity)) --_retainedCount;
    // Handlers are dropped before the object becomes reusable, or they would carry over to the
    // next entity made from it.
    entity.OnEntityReleased.Clear();
    _reusable.push_back(&entity);
}

void ContextBase::DestroyAllEntities() {
    std::vector<Entity*> snapshot;
    // Borrows the buffer's capacity; a nested call from a handler finds the member empty and works
    // on its own list. Restore hands the larger storage back, even when a handler throws.
    snapshot.swap(_destroyBuffer);
    _entities.CopyTo(snapshot);
    struct Restore {
        std::vector<Entity*>& from;
        std::vector<Entity*>& to;
        ~Restore() {
            from.clear();
            if (to.capacity() < from.capacity()) to.swap(from);
        }
    } restore{snapshot, _destroyBuffer};
    for (Entity* e : snapshot) {
        // A handler may already have destroyed a later one.
        if (e->isEnabled()) e->Destroy();
    }
}

void ContextBase::Reset() {
    DestroyAllEntities();
    ResetCreationIndex();
}

void ContextBase::AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex) {
    if (!entityIndex) throw EcsException("Cannot add a null entity index to '" + name() + "'!", "Pass an index.");
    const std::string& key = entityIndex->name();
    if (_entityIndices.count(key) != 0) {
        throw ContextEntityIndexDoesAlreadyExistException(
            "Cannot add EntityIndex '" + key + "' to context '" + name() + "'!",
            "An EntityIndex with this name has already been added.");
    }
    // Taken before the move empties entityIndex. The map owns the index and finds it by name,
    // while the pointer list keeps the order of adding.
    IEntityIndex* raw = entityIndex.get();
    _entityIndices.emplace(key, std::move(entityIndex));
    _entityIndexOrder.push_back(raw);
}

IEntityIndex& ContextBase::GetEntityIndex(const std::string& indexName) const {
    auto found = _entityIndices.find(indexName);
    if (found == _entityIndices.end()) {
        throw ContextEntityIndexDoesNotExistException(
            "Cannot get EntityIndex '" + indexName + "' from context '" + name() + "'!",
            "No EntityIndex with this name has been added.");
    }
    return *found->second;
}

bool ContextBase::HasEntityIndex(const std::string& indexName) const { return _entityIndices.count(indexName) != 0; }

void ContextBase::DeactivateAndRemoveEntityIndices() {
    // Indices are deactivated in the order they were added, before any is destroyed. The list of
    // raw pointers is cleared ahead of the map that owns them.
    for (IEntityIndex* index : _entityIndexOrder) index->Deactivate();
    _entityIndexOrder.clear();
    _entityIndices.clear();
}

}  // namespace ecs
