#pragma once

// One of an entity's five events, used like a Signal:
//   auto token = entity.OnComponentAdded.Add([](ecs::Entity& e, int index, ecs::IComponent* c) { ... });
//   entity.OnComponentAdded.Remove(token);
//
// Few entities are ever listened to, so the five events of an entity share one pointer to their handler lists,
// made on the first Add anywhere on the entity: an entity nobody listens to carries 8 bytes for all five, and
// raising an event nobody listens to reads that one pointer. The entity holds the five as views over the same
// pointer (members of one union), and frees the lists with itself.

#include <cstddef>
#include <type_traits>
#include <utility>

#include "ecs/IComponent.hpp"
#include "ecs/LazySignal.hpp"

namespace ecs {

class Entity;

// The handler lists of one entity's events, each made on its own first Add.
struct EntityEventLists {
    LazySignal<Entity&, int, IComponent*, IComponent*> replaced;
    LazySignal<Entity&, int, IComponent*> added;
    LazySignal<Entity&, int, IComponent*> removed;
    LazySignal<Entity&> released;
    LazySignal<Entity&> destroyed;
};

// `Member` picks the event's list in EntityEventLists. Trivial on purpose: it is a view over the entity's one
// pointer, which the entity creates null and frees.
template <auto Member>
class EntityEvent {
    using List = std::remove_reference_t<decltype(std::declval<EntityEventLists&>().*Member)>;

public:
    using Handler = typename List::Handler;
    using Token = typename List::Token;

    Token Add(Handler handler) {
        if (_lists == nullptr) _lists = new EntityEventLists();
        return (_lists->*Member).Add(std::move(handler));
    }
    bool Remove(Token token) { return _lists != nullptr && (_lists->*Member).Remove(token); }
    void Clear() {
        if (_lists != nullptr) (_lists->*Member).Clear();
    }
    bool Empty() const noexcept { return _lists == nullptr || (_lists->*Member).Empty(); }
    std::size_t Count() const noexcept { return _lists != nullptr ? (_lists->*Member).Count() : 0; }
    template <class... Args>
    void Invoke(Args&&... args) {
        if (_lists != nullptr) [[unlikely]]
            (_lists->*Member).Invoke(std::forward<Args>(args)...);
    }

private:
    friend class Entity;
    // Shared by the five events of the entity (they overlay one another).
    EntityEventLists* _lists;
};

}  // namespace ecs
