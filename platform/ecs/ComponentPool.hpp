#pragma once

// The stack of reusable component instances of one index in one context, shared by the context's entities.
// Removed and replaced instances are pushed here; Entity::CreateComponent pops from it. The pool does not own
// its instances (the context owns what it made; shared flag instances are static), so one instance may
// even sit here more than once.
//
//   ecs::ComponentPool& pool = entity.GetComponentPool(index);
//   ecs::IComponent* c = pool.Count() > 0 ? pool.Pop() : &sharedFlagInstance;

#include <cstddef>
#include <vector>

#include "ecs/IComponent.hpp"

namespace ecs {

class ComponentPool {
public:
    std::size_t Count() const noexcept { return _items.size(); }
    bool Empty() const noexcept { return _items.empty(); }

    // Precondition: Count() > 0.
    IComponent* Pop() noexcept {
        IComponent* c = _items.back();
        _items.pop_back();
        return c;
    }

    // Where the instance Pop() would return lies. Precondition: Count() > 0.
    IComponent** Top() noexcept { return &_items.back(); }
    void Push(IComponent* component) { _items.push_back(component); }

    void Reserve(std::size_t n) { _items.reserve(n); }

private:
    std::vector<IComponent*> _items;
};

}  // namespace ecs
