/*
 * Changes the component slots of an entity and reports each change, first to the context and then
 * to the handlers of the entity itself. A change runs in a fixed order: checks, slot and count,
 * context, event, and last the push of the old instance to the pool of its index. The slots lie in
 * a table owned by the context, so Initialize has to run before a component can be stored.
 * _componentCount mirrors the number of filled slots, and the loops that strip an entity rely on
 * it to stop early.
 */
#include "ecs/Entity.hpp"

#include <string>

#include "ecs/ContextBase.hpp"
#include "ecs/EcsException.hpp"

namespace ecs {

// The five events are a union over one list pointer, so deleting it through one of them frees the
// lists of all five. It is null if no handler was ever added.
Entity::~Entity() { delete OnComponentReplaced._lists; }

// slots must point just past the two head cells of the block's table, because Ctx() reads
// slots[-2] and the component count is read from slots[-1].
void Entity::Initialize(detail::SlotCell* slots, std::uint32_t id, int creationIndex, bool customCounter) {
    _slots = slots;
    _id = id;
    _creationIndex = creationIndex;
    _customCounter = customCounter;
    _componentCount = 0;
    _isEnabled = true;
}

// The id and slot table stay, so the object keeps its lane. The higher version lets an
// EntityHandle notice the reuse. _componentCount is not reset here: it must already be 0.
void Entity::Reactivate(int creationIndex) {
    _creationIndex = creationIndex;
    ++Ctx()->_versions[_id];
    _isEnabled = true;
}

// Falls back to the bare number, since error texts are built before the index is checked: index 99
// on a destroyed entity reads '99'. The context is tested first because contextInfo() dereferences
// it.
std::string Entity::ComponentName(int index) const {
    if (Ctx() != nullptr && index >= 0 && static_cast<std::size_t>(index) < contextInfo().componentNames.size()) {
        return contextInfo().componentNames[static_cast<std::size_t>(index)];
    }
    return std::to_string(index);
}

void Entity::ThrowBadIndex(int index, const char* what) const {
    {
        throw EcsException(std::string(what) + " at index " + std::to_string(index) + " of " + ToString() + "!",
                           "The index must be between 0 and " + std::to_string(totalComponents() - 1) + ".");
    }
}

void Entity::ThrowNotEnabled(const char* what, int index) const {
    throw EntityIsNotEnabledException(std::string(what) + " '" + ComponentName(index) + "' of " + ToString() + "!",
                                      "The entity is destroyed: a destroyed entity must not be changed.");
}

void Entity::ThrowDoesNotHave(int index, const char* what) const {
    // Callers get here for a bad index as well as an empty slot, so the range error is sorted out
    // first.
    CheckIndex(index, what);
    throw EntityDoesNotHaveComponentException(
        std::string(what) + " '" + ComponentName(index) + "' from " + ToString() + "!",
        "You should check if an entity has the component before using it.");
}

void Entity::AddComponent(int index, IComponent* component) {
    CheckEnabled("Cannot add component", index);
    CheckIndex(index, "Cannot add component");
    if (component == nullptr) {
        throw EcsException("Cannot add a null component '" + ComponentName(index) + "' to " + ToString() + "!",
                           "Use RemoveComponent to take a component away.");
    }
    // Must follow the range check, as SlotToWrite indexes the table unchecked. It also swaps the
    // shared empty row for a real one, which keeps that row empty for other blocks.
    auto& slot = SlotToWrite(index);
    if (slot != nullptr) {
        throw EntityAlreadyHasComponentException(
            "Cannot add component '" + ComponentName(index) + "' to " + ToString() + "!",
            "You should check if an entity already has the component before adding it or use entity.ReplaceComponent().");
    }
    slot = component;
    ++_componentCount;
    Ctx()->ComponentAddedOrRemoved(*this, index, component);
    OnComponentAdded.Invoke(*this, index, component);
}

void Entity::RemoveComponent(int index) {
    CheckEnabled("Cannot remove component", index);
    if (!HasComponent(index)) ThrowDoesNotHave(index, "Cannot remove component");
    RemoveAt(index);
}

// The slot must be filled. There is no enabled check, so InternalDestroy can use this after
// disabling the entity. Handlers find the component gone but may still read the instance; pushed
// any earlier, it could be handed out again by CreateComponent inside a handler.
void Entity::RemoveAt(int index) {
    auto& slot = SlotToWrite(index);
    IComponent* previous = slot;
    slot = nullptr;
    --_componentCount;
    Ctx()->ComponentAddedOrRemoved(*this, index, previous);
    OnComponentRemoved.Invoke(*this, index, previous);
    Pool(index).Push(previous);
}

// Everything but the replacement of a present component on a living entity: the checks in their order, and
// the replacement of an absent component (an add).
void Entity::ReplaceComponentChecked(int index, IComponent* component) {
    CheckEnabled("Cannot replace component", index);
    CheckIndex(index, "Cannot replace component");
    if (component == nullptr) {
        throw EcsException("Cannot replace component '" + ComponentName(index) + "' of " + ToString() + " with null!",
                           "Use RemoveComponent to take a component away.");
    }
    auto& slot = SlotToWrite(index);
    IComponent* previous = slot;
    // An absent component makes this an add: OnComponentAdded fires and nothing goes to the pool.
    if (previous == nullptr) {
        slot = component;
        ++_componentCount;
        Ctx()->ComponentAddedOrRemoved(*this, index, component);
        OnComponentAdded.Invoke(*this, index, component);
        return;
    }
    slot = component;
    ReplacePresent(index, previous, component);
}

void Entity::ReplaceFromPool(int index, IComponent* previous, IComponent* component, ComponentPool& pool) {
    // The new instance still tops the pool. Left there, a handler that calls CreateComponent would
    // receive the instance this entity now holds.
    pool.Pop();
    ReplacePresent(index, previous, component);
}

// previous and component may be the same instance; it is then not pushed, since the pool would
// give away one still in use.
void Entity::ReplacePresent(int index, IComponent* previous, IComponent* component) {
    Ctx()->ComponentReplaced(*this, index, previous, component);
    OnComponentReplaced.Invoke(*this, index, previous, component);
    // After the events, so that every handler could still read the previous instance.
    if (previous != component) Pool(index).Push(previous);
}

// True for an empty list, while HasAnyComponent is false for one. An out-of-range index counts as
// absent in both.
bool Entity::HasComponents(std::span<const int> indices) const noexcept {
    for (int i : indices) {
        if (!HasComponent(i)) return false;
    }
    return true;
}

bool Entity::HasAnyComponent(std::span<const int> indices) const noexcept {
    for (int i : indices) {
        if (HasComponent(i)) return true;
    }
    return false;
}

std::vector<IComponent*> Entity::GetComponents() const {
    std::vector<IComponent*> out;
    out.reserve(static_cast<std::size_t>(_componentCount));
    const int total = totalComponents();
    for (int i = 0; i < total; ++i) {
        if (Slot(i) != nullptr) out.push_back(Slot(i));
    }
    return out;
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(_componentCount));
    const int total = totalComponents();
    for (int i = 0; i < total; ++i) {
        if (Slot(i) != nullptr) out.push_back(i);
    }
    return out;
}

void Entity::RemoveAllComponents() {
    CheckEnabled("Cannot remove all components, starting with", 0);
    const int total = totalComponents();
    // With slots 0, 2 and 5 filled, the count reaches 0 after index 5 and the rest are not
    // visited. Slots are read afresh on each step, so handlers may remove components meanwhile.
    for (int i = 0; i < total && _componentCount > 0; ++i) {
        if (Slot(i) != nullptr) RemoveAt(i);
    }
}

void* Entity::ArenaAllocate(int index, std::size_t size, std::size_t align, void (*destroy)(void*)) {
    return Ctx()->ArenaAllocate(index, size, align, destroy);
}

// CreateComponent calls this after the constructor returns, so an instance whose constructor
// throws is not counted as used.
void Entity::ArenaCommit(int index) { Ctx()->ArenaCommit(index); }

void Entity::LastReleased() {
    OnEntityReleased.Invoke(*this);
    Ctx()->EntityReleased(*this);
}

void Entity::Destroy() {
    if (!_isEnabled) {
        throw EntityIsNotEnabledException("Cannot destroy " + ToString() + "!",
                                          "The entity is already destroyed: a destroyed entity must not be changed.");
    }
    // Handlers run while the entity is still enabled and has its components.
    OnDestroyEntity.Invoke(*this);
    Ctx()->EntityDestroyRequested(*this);
}

void Entity::InternalDestroy() {
    // Disabled before the removals, so a handler that tries to add a component gets an exception
    // and cannot refill a slot already passed.
    _isEnabled = false;
    const int total = totalComponents();
    for (int i = 0; i < total && _componentCount > 0; ++i) {
        if (Slot(i) != nullptr) RemoveAt(i);
    }
    // Cleared after the removals, so OnComponentRemoved still fires for them. The released list is
    // kept, because an owner may let go of the destroyed entity later.
    if (EntityEventLists* lists = OnComponentReplaced._lists) {
        lists->added.Clear();
        lists->removed.Clear();
        lists->replaced.Clear();
        lists->destroyed.Clear();
    }
}

// Creation index 3 with Destroyed and Score gives "Entity_3(Destroyed, Score)"; without components
// it is "Entity_3()".
std::string Entity::ToString() const {
    std::string s = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    const int total = totalComponents();
    for (int i = 0; i < total; ++i) {
        if (Slot(i) == nullptr) continue;
        if (!first) s += ", ";
        first = false;
        s += ComponentName(i);
    }
    return s + ")";
}

}  // namespace ecs
