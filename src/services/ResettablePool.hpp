#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "ecs/ObjectPool.hpp"

namespace corvane {

// An object pool that tells its user when an object is handed out and when it comes back: the reset callback
// gets the object and true on Get, the object and false on Push. Meant for pointer and handle types, like the
// pool it extends.
template <class T>
class ResetableObjectPool : public ecs::ObjectPool<T> {
public:
    using Factory = typename ecs::ObjectPool<T>::Factory;
    using ResetCallback = std::function<void(T&, bool)>;

    explicit ResetableObjectPool(Factory factory, ResetCallback reset = nullptr)
        : ecs::ObjectPool<T>(std::move(factory)), _reset(std::move(reset)) {}

    T Get() override {
        T item = ecs::ObjectPool<T>::Get();
        if (_reset) {
            _reset(item, true);
        }
        return item;
    }

    void Push(T item) override {
        if constexpr (std::copy_constructible<T>) {
            // The object goes back first, then the callback sees it.
            T handle = item;
            ecs::ObjectPool<T>::Push(std::move(item));
            if (_reset) {
                _reset(handle, false);
            }
        } else {
            // A move-only object cannot be seen after the pool took it: reset it on the way in.
            if (_reset) {
                _reset(item, false);
            }
            ecs::ObjectPool<T>::Push(std::move(item));
        }
    }

private:
    ResetCallback _reset;
};

}  // namespace corvane
