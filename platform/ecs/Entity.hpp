#pragma once

// An entity: the components it has (slots in its context's storage), owner-tracked references, change events.
// Entities are made only by their context (Context<TEntity>::CreateEntity) and never freed while it lives;
// destroyed entity objects are reused after their last release, so keep an EntityHandle to notice reuse.
//
//   auto* c = entity.CreateComponent<ScoreComponent>(Lookup::Score);   // from the index's pool, or new
//   c->Value = 3;
//   entity.AddComponent(Lookup::Score, c);            // throws when the entity already has it
//   entity.ReplaceComponent(Lookup::Score, other);    // adds when absent; reports a replacement otherwise
//   entity.ReplaceComponentWith<ScoreComponent>(Lookup::Score, [&](ScoreComponent& c) { c.Value = 4; });
//   entity.GetComponent<ScoreComponent>(Lookup::Score)->Value;   // throws when absent
//   entity.RemoveComponent(Lookup::Score);            // throws when absent
//   entity.Destroy();                                  // removes every component, disables the entity
//
// Instances passed to Add/Replace must come from CreateComponent (stored by the context, side by side per
// index, and destroyed only with it) or outlive the context (shared flag instances): replaced and removed
// instances go back to the index's pool, so a listener may still read a replaced instance later in the run.
//
// Events (handlers are cleared when the entity is destroyed):
//   OnComponentAdded(entity, index, component), OnComponentRemoved(entity, index, component),
//   OnComponentReplaced(entity, index, previous, replacement), OnDestroyEntity(entity),
//   OnEntityReleased(entity) (the last owner let go).

#include <cassert>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "ecs/ComponentPool.hpp"
#include "ecs/ContextInfo.hpp"
#include "ecs/EntityStorage.hpp"
#include "ecs/IAERC.hpp"
#include "ecs/IComponent.hpp"
#include "ecs/SafeAERC.hpp"
#include "ecs/EntityEvent.hpp"

// Whether entities keep the set of their owners (retaining twice by one owner and releasing by a stranger are
// refused with the framework's errors) or only a count. Debug builds check; release builds count, which keeps
// retain and release at one add each on the hot paths. Define ECS_OWNER_CHECKS to 0 or 1 to choose otherwise.
#ifndef ECS_OWNER_CHECKS
#ifdef NDEBUG
#define ECS_OWNER_CHECKS 0
#else
#define ECS_OWNER_CHECKS 1
#endif
#endif

namespace ecs {

class ContextBase;

namespace detail {
// One cell of the slot table of a block of Entity::kSlotStride entity ids: the table starts with the context
// and its component count, then holds the block's row of slots for each index (the shared empty row until an
// entity of the block has the index). Each cell is only ever read as what it was written as.
union SlotCell {
    ContextBase* context;
    std::size_t totalComponents;
    IComponent** row;
};
// The cells before the rows.
inline constexpr std::size_t kSlotHead = 2;
}  // namespace detail

template <class TEntity>
class Group;

class Entity {
public:
    // Entities per slot block of the context (the lanes of one slot row).
    static constexpr std::size_t kSlotStride = 64;

private:
    // Hot data first: what component access, events and reference counting touch share the first cache line.
    // The component slots live in the context, by block of kSlotStride ids and index: an entity costs a slot for
    // each index its block uses, not one for every index of the context. The entity points at the first row of
    // its block's slot table, whose head (just before) names the context; outside any context, at the empty
    // table of no context and no components. A component is so two reads away: the row, then the slot.
    detail::SlotCell* _slots = s_detached + detail::kSlotHead;
    std::uint32_t _id = 0;
    int _creationIndex = 0;
    int _retainCount = 0;  // the built-in counter, used unless _customCounter is set
    // At most the context's component count, which stays far below this type's range.
    std::uint16_t _componentCount = 0;
    bool _isEnabled = false;
    bool _customCounter = false;  // a counter from a custom factory (kept by the context, by id)
    // The object's version (bumped on reuse) and the number of component indices live in the context: the
    // entity is 40 bytes, and neighbouring entities share cache lines in the context's storage.

public:
    // The five events share one pointer to their handler lists (see EntityEvent.hpp): null until the first Add.
    union {
        EntityEvent<&EntityEventLists::replaced> OnComponentReplaced{};
        EntityEvent<&EntityEventLists::added> OnComponentAdded;
        EntityEvent<&EntityEventLists::removed> OnComponentRemoved;
        EntityEvent<&EntityEventLists::released> OnEntityReleased;
        EntityEvent<&EntityEventLists::destroyed> OnDestroyEntity;
    };

private:
#if ECS_OWNER_CHECKS
    OwnerList _owners;  // who holds the built-in references
#endif

public:
    Entity() = default;
    virtual ~Entity();
    // Entity objects a context makes sit side by side in its storage and are destroyed in place with it;
    // anywhere else they come from the general allocator.
    static void* operator new(std::size_t size) {
        if (EntityStorage* storage = EntityStorage::Current()) return storage->Allocate(size);
        return ::operator new(size);
    }
    static void operator delete(void* p) noexcept {
        // Memory of a context's storage (an object its factory made and dropped) goes with the storage.
        if (EntityStorage* storage = EntityStorage::Current(); storage != nullptr && storage->Owns(p)) return;
        ::operator delete(p);
    }
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // --- identity and state
    int creationIndex() const noexcept { return _creationIndex; }
    bool isEnabled() const noexcept { return _isEnabled; }
    inline int totalComponents() const noexcept;
    inline const ContextInfo& contextInfo() const noexcept;
    ContextBase& context() const noexcept { return *Ctx(); }
    // Stable slot of this object in its context (never changes, also across reuse).
    std::uint32_t id() const noexcept { return _id; }
    // Grows every time the object is reused for a new entity; EntityHandle compares it.
    inline std::uint32_t version() const noexcept;
    // The counter of a custom factory, or null when the built-in counter serves.
    inline IAERC* aerc() const noexcept;
    int retainCount() const noexcept { return !_customCounter ? _retainCount : aerc()->retainCount(); }
    // Whether the owner holds a reference (built-in counter only; false otherwise). Builds without owner
    // checks know the count only: there it tells whether anyone holds a reference.
    bool IsRetainedBy(const void* owner) const noexcept {
#if ECS_OWNER_CHECKS
        return !_customCounter && _owners.Contains(owner);
#else
        (void)owner;
        return !_customCounter && _retainCount > 0;
#endif
    }

    // --- components
    void AddComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    // Inline (defined with ContextBase): the frequent replacement of a present component goes straight to the
    // context; everything else takes the checked path.
    inline void ReplaceComponent(int index, IComponent* component);
    // CreateComponent<T>(index), `fill(T&)` on the instance, then ReplaceComponent(index, instance): the same
    // steps, errors and events, with the usual case (a living entity that has the component, an instance
    // waiting in the pool) reading the slot and the pool once.
    template <class T, class Fill>
    void ReplaceComponentWith(int index, Fill&& fill);

    IComponent* GetComponent(int index) const {
        IComponent* c = InRange(index) ? Slot(index) : nullptr;
        if (c == nullptr) [[unlikely]]
            ThrowDoesNotHave(index, "Cannot get component");
        return c;
    }
    template <class T>
    T* GetComponent(int index) const {
        return static_cast<T*>(GetComponent(index));
    }

    bool HasComponent(int index) const noexcept { return InRange(index) && Slot(index) != nullptr; }
    bool HasComponents(std::span<const int> indices) const noexcept;
    bool HasAnyComponent(std::span<const int> indices) const noexcept;
    int componentCount() const noexcept { return _componentCount; }

    // Copies, so that callers may change the entity while walking them.
    std::vector<IComponent*> GetComponents() const;
    std::vector<int> GetComponentIndices() const;

    void RemoveAllComponents();

    // The pool of reusable instances of an index, shared by the context's entities.
    ComponentPool& GetComponentPool(int index) const {
        CheckIndex(index, "Cannot get the component pool");
        return Pool(index);
    }

    // An instance of T for the index: popped from the index's pool, or newly made (owned by the context).
    // Fields keep whatever the previous user left: callers assign every field.
    template <class T>
    T* CreateComponent(int index) {
        ComponentPool& pool = GetComponentPool(index);
        if (!pool.Empty()) {
            return static_cast<T*>(pool.Pop());
        }
        // New instances live in the context's storage for the index, side by side with their siblings.
        void* memory = ArenaAllocate(index, sizeof(T), alignof(T), [](void* p) { static_cast<T*>(p)->~T(); });
        T* made = ::new (memory) T();
        ArenaCommit(index);
        return made;
    }

    // --- ownership
    void Retain(const void* owner) {
        if (!_customCounter) [[likely]] {
#if ECS_OWNER_CHECKS
            if (!_owners.Add(owner)) SafeAERC::ThrowAlreadyRetained(*this, owner);
#endif
            ++_retainCount;
        } else {
            aerc()->Retain(owner);
        }
    }
    void Release(const void* owner) {
        if (!_customCounter) [[likely]] {
#if ECS_OWNER_CHECKS
            if (!_owners.Remove(owner)) SafeAERC::ThrowNotRetained(*this, owner);
#else
            if (_retainCount == 0) [[unlikely]]
                SafeAERC::ThrowNotRetained(*this, owner);
#endif
            if (--_retainCount == 0) LastReleased();
        } else {
            IAERC* counter = aerc();
            counter->Release(owner);
            if (counter->retainCount() == 0) LastReleased();
        }
    }
    // Hands the reference of one owner to another (the count never drops in between).
    void TransferOwnership(const void* from, const void* to) {
        if (!_customCounter) [[likely]] {
#if ECS_OWNER_CHECKS
            if (!_owners.Replace(from, to)) {
                if (_owners.Contains(to)) SafeAERC::ThrowAlreadyRetained(*this, to);
                SafeAERC::ThrowNotRetained(*this, from);
            }
#else
            (void)from;
            (void)to;
#endif
        } else {
            IAERC* counter = aerc();
            counter->Retain(to);
            counter->Release(from);
        }
    }

    void Destroy();

    // "Entity_<creationIndex>(Name1, Name2)"; names in index order.
    std::string ToString() const;

private:
    friend class ContextBase;
    // Group walks read the rows of a member's block directly (the matcher guarantees the components).
    template <class>
    friend class Group;

    // The row of a block none of whose entities has had the index yet: always empty, never written.
    inline static IComponent* s_emptyRow[kSlotStride] = {};
    // The slot table of entities outside any context.
    inline static detail::SlotCell s_detached[detail::kSlotHead] = {{.context = nullptr}, {.totalComponents = 0}};
    std::size_t Lane() const noexcept { return _id & (kSlotStride - 1); }

    ContextBase* Ctx() const noexcept { return _slots[-2].context; }
    // Whether the index lies within the context's components; reads the context's count directly.
    inline bool InRange(int index) const noexcept;
    // The slot of an index (in range), null when absent.
    inline IComponent* Slot(int index) const noexcept;
    // The slot to write (in range); makes the block's row of the index on first use.
    inline IComponent*& SlotToWrite(int index);
    inline ComponentPool& Pool(int index) const noexcept;

    void Initialize(detail::SlotCell* slots, std::uint32_t id, int creationIndex, bool customCounter);
    void LastReleased();
    void Reactivate(int creationIndex);
    void InternalDestroy();
    void RemoveAt(int index);
    void ReplaceComponentChecked(int index, IComponent* component);
    // Parts of ReplaceComponentWith, whose new instance is still on top of the index's pool: gathering it
    // quietly (see ContextBase::GatherReplacement), and the replacement with events.
    inline bool GatherReplacement(int index, ComponentPool& pool);
    void ReplaceFromPool(int index, IComponent* previous, IComponent* component, ComponentPool& pool);
    // The events of a replacement whose slot already holds `component`, then `previous` back to the pool.
    void ReplacePresent(int index, IComponent* previous, IComponent* component);
    void CheckIndex(int index, const char* what) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(totalComponents())) ThrowBadIndex(index, what);
    }
    [[noreturn]] void ThrowBadIndex(int index, const char* what) const;
    void CheckEnabled(const char* what, int index) const {
        if (!_isEnabled) [[unlikely]]
            ThrowNotEnabled(what, index);
    }
    [[noreturn]] void ThrowNotEnabled(const char* what, int index) const;
    [[noreturn]] void ThrowDoesNotHave(int index, const char* what) const;
    void* ArenaAllocate(int index, std::size_t size, std::size_t align, void (*destroy)(void*));
    void ArenaCommit(int index);
    std::string ComponentName(int index) const;
};

}  // namespace ecs

// The inline definitions above need the complete context class.
#include "ecs/ContextBase.hpp"
