#pragma once

// An entity: one slot per component index of its context, owner-tracked references, change events.
// Entities are made only by their context (Context<TEntity>::CreateEntity) and never freed while it lives;
// destroyed entity objects are reused after their last release, so keep an EntityHandle to notice reuse.
//
//   auto* c = entity.CreateComponent<ScoreComponent>(Lookup::Score);   // from the index's pool, or new
//   c->Value = 3;
//   entity.AddComponent(Lookup::Score, c);            // throws when the entity already has it
//   entity.ReplaceComponent(Lookup::Score, other);    // adds when absent; reports a replacement otherwise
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
#include "ecs/IAERC.hpp"
#include "ecs/IComponent.hpp"
#include "ecs/SafeAERC.hpp"
#include "ecs/LazySignal.hpp"

namespace ecs {

class ContextBase;

class Entity {
    // Hot data first: what component access and reference counting touch. Objects are 16-byte aligned, so the
    // slot pointer and the index count (bytes 16 to 31, after the vtable pointer and the id) always share one
    // cache line: walking a group reads a single line of each entity.
    std::uint32_t _id = 0;
    int _componentCount = 0;
    // The context's storage: slot of index i at _components[i * kSlotStride]. Entities are stored in blocks of
    // kSlotStride, index-major, so one index of neighbouring entities shares cache lines.
    IComponent** _components = nullptr;
    int _totalComponents = 0;
    bool _isEnabled = false;
    std::unique_ptr<IAERC> _aerc;  // a counter from a custom factory
    ContextBase* _context = nullptr;
    OwnerList _owners;  // the built-in counter, used unless _aerc is set
    ComponentPool* _pools = nullptr;
    std::uint32_t _version = 0;
    int _creationIndex = 0;
    const ContextInfo* _contextInfo = nullptr;

public:
    Entity() = default;
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // --- identity and state
    int creationIndex() const noexcept { return _creationIndex; }
    bool isEnabled() const noexcept { return _isEnabled; }
    int totalComponents() const noexcept { return _totalComponents; }
    const ContextInfo& contextInfo() const noexcept { return *_contextInfo; }
    ContextBase& context() const noexcept { return *_context; }
    // Stable slot of this object in its context (never changes, also across reuse).
    std::uint32_t id() const noexcept { return _id; }
    // Grows every time the object is reused for a new entity; EntityHandle compares it.
    std::uint32_t version() const noexcept { return _version; }
    // The counter of a custom factory, or null when the built-in owner tracking serves.
    IAERC* aerc() const noexcept { return _aerc.get(); }
    int retainCount() const noexcept { return _aerc == nullptr ? _owners.Count() : _aerc->retainCount(); }
    // Whether the owner holds a reference (built-in counter only; false otherwise).
    bool IsRetainedBy(const void* owner) const noexcept { return _aerc == nullptr && _owners.Contains(owner); }

    // --- components
    void AddComponent(int index, IComponent* component);
    void RemoveComponent(int index);
    // Inline (defined with ContextBase): the frequent replacement of a present component goes straight to the
    // context; everything else takes the checked path.
    inline void ReplaceComponent(int index, IComponent* component);

    IComponent* GetComponent(int index) const {
        if (!HasComponent(index)) ThrowDoesNotHave(index, "Cannot get component");
        return Slot(index);
    }
    template <class T>
    T* GetComponent(int index) const {
        IComponent* c = GetComponent(index);
        assert(dynamic_cast<T*>(c) != nullptr);
        return static_cast<T*>(c);
    }

    bool HasComponent(int index) const noexcept {
        return static_cast<unsigned>(index) < static_cast<unsigned>(_totalComponents) && Slot(index) != nullptr;
    }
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
        return _pools[index];
    }

    // An instance of T for the index: popped from the index's pool, or newly made (owned by the context).
    // Fields keep whatever the previous user left: callers assign every field.
    template <class T>
    T* CreateComponent(int index) {
        ComponentPool& pool = GetComponentPool(index);
        if (!pool.Empty()) {
            IComponent* c = pool.Pop();
            assert(dynamic_cast<T*>(c) != nullptr);
            return static_cast<T*>(c);
        }
        // New instances live in the context's storage for the index, side by side with their siblings.
        void* memory = ArenaAllocate(index, sizeof(T), alignof(T), [](void* p) { static_cast<T*>(p)->~T(); });
        T* made = ::new (memory) T();
        ArenaCommit(index);
        return made;
    }

    // --- ownership
    void Retain(const void* owner) {
        if (_aerc == nullptr) [[likely]] {
            if (!_owners.Add(owner)) SafeAERC::ThrowAlreadyRetained(*this, owner);
        } else {
            _aerc->Retain(owner);
        }
    }
    void Release(const void* owner) {
        if (_aerc == nullptr) [[likely]] {
            if (!_owners.Remove(owner)) SafeAERC::ThrowNotRetained(*this, owner);
            if (_owners.Count() == 0) LastReleased();
        } else {
            _aerc->Release(owner);
            if (_aerc->retainCount() == 0) LastReleased();
        }
    }
    // Hands the reference of one owner to another (the count never drops in between).
    void TransferOwnership(const void* from, const void* to) {
        if (_aerc == nullptr) [[likely]] {
            if (!_owners.Replace(from, to)) {
                if (_owners.Contains(to)) SafeAERC::ThrowAlreadyRetained(*this, to);
                SafeAERC::ThrowNotRetained(*this, from);
            }
        } else {
            _aerc->Retain(to);
            _aerc->Release(from);
        }
    }

    void Destroy();

    // "Entity_<creationIndex>(Name1, Name2)"; names in index order.
    std::string ToString() const;

    LazySignal<Entity&, int, IComponent*> OnComponentAdded;
    LazySignal<Entity&, int, IComponent*> OnComponentRemoved;
    LazySignal<Entity&, int, IComponent*, IComponent*> OnComponentReplaced;
    LazySignal<Entity&> OnEntityReleased;
    LazySignal<Entity&> OnDestroyEntity;

private:
    friend class ContextBase;

    // Entities per slot block in the context's storage (the distance between two indices of one entity).
    static constexpr std::size_t kSlotStride = 64;

    IComponent*& Slot(int index) const noexcept { return _components[static_cast<std::size_t>(index) * kSlotStride]; }

    void Initialize(ContextBase* context, std::uint32_t id, int creationIndex, int totalComponents, IComponent** slots,
                    ComponentPool* pools, const ContextInfo* info, std::unique_ptr<IAERC> aerc);
    void LastReleased();
    void Reactivate(int creationIndex);
    void InternalDestroy();
    void RemoveAt(int index);
    void ReplaceComponentChecked(int index, IComponent* component);
    void CheckIndex(int index, const char* what) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_totalComponents)) ThrowBadIndex(index, what);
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
