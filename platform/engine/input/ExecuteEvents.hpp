#pragma once

#include <cstddef>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"

namespace engine {

// Calls handler interfaces on objects. A component counts when it is alive and, for behaviours, active and
// enabled; every such component on the object gets the call, in component order.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        for (const auto& c : object.components())
            if (Valid<Handler>(c.get())) return true;
        return false;
    }

    // Calls `call(handler)` on the object's handlers; true when there was one.
    template <class Handler, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) return false;
        bool any = false;
        // By index: a handler may add components while we go.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            if (Handler* h = Valid<Handler>(c)) {
                call(*h);
                any = true;
            }
        }
        return any;
    }

    // The object itself or its nearest parent that has a handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Executes on GetEventHandler(object); returns the object that handled it, or null.
    template <class Handler, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, call);
        return target;
    }

private:
    template <class Handler>
    static Handler* Valid(Component* c) {
        if (!c || !c->IsAlive()) return nullptr;
        auto* h = dynamic_cast<Handler*>(c);
        if (!h) return nullptr;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
        return h;
    }
};

}  // namespace engine
