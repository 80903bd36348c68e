#pragma once

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/Transform.hpp"

namespace corvane {

// A widget's reference to a component of its own object or of an object below it. It remembers the object's
// name, so that a copy of the widget (views are copied from their asset) finds the component of its own
// copy again instead of keeping the original's.
template <class T>
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(T* component) { Set(component); }  // NOLINT: implicit like a pointer
    WidgetRef(const WidgetRef& other) : _objectName(other._objectName), _set(other._set) {}
    WidgetRef& operator=(const WidgetRef& other) {
        _objectName = other._objectName;
        _set = other._set;
        _cached.reset();
        return *this;
    }

    void Set(T* component) {
        _cached = component;
        _set = component != nullptr;
        _objectName = component ? component->gameObject().name() : std::string();
    }

    // The component, looked up under `owner` by the remembered object name (owner first); null when absent.
    T* Get(const engine::GameObject& owner) const {
        if (!_set) return nullptr;
        if (T* cached = _cached.get()) return cached;
        _cached = Find(owner.transform());
        return _cached.get();
    }

private:
    T* Find(const engine::Transform& transform) const {
        if (transform.gameObject().name() == _objectName)
            if (T* found = transform.gameObject().template GetComponent<T>()) return found;
        for (int i = 0; i < transform.childCount(); ++i)
            if (T* found = Find(*transform.GetChild(i))) return found;
        return nullptr;
    }

    std::string _objectName;
    bool _set = false;
    mutable engine::ObjectRef<T> _cached;
};

}  // namespace corvane
