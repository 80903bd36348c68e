#pragma once

// A stack of reusable objects with a factory for when it runs empty and an optional action run on every
// object pushed back. T is held by value: use a pointer or handle type for objects owned elsewhere
// (ObjectPool<engine::GameObject*>), a smart pointer for objects the pool's user owns.
//
//   ecs::ObjectPool<Widget*> pool([&] { return scene.MakeWidget(); },
//                                 [](Widget*& w) { w->SetActive(false); });
//   Widget* w = pool.Get();   // pops the most recently pushed object, or asks the factory
//   pool.Push(w);             // runs the reset action, then keeps w for the next Get
//   std::vector<Widget*> all = pool.Drain();   // takes every waiting object out
//
// Get and Push are virtual so that derived pools can add their own bookkeeping around them.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "ecs/EcsException.hpp"

namespace ecs {

template <class T>
class ObjectPool {
public:
    using Factory = std::function<T()>;
    using ResetAction = std::function<void(T&)>;

    explicit ObjectPool(Factory factory, ResetAction reset = nullptr)
        : _factory(std::move(factory)), _reset(std::move(reset)) {
        if (!_factory) throw EcsException("Cannot create ObjectPool!", "The factory must not be empty.");
    }
    virtual ~ObjectPool() = default;

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    virtual T Get() {
        if (_items.empty()) return _factory();
        T item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    virtual void Push(T item) {
        if (_reset) _reset(item);
        _items.push_back(std::move(item));
    }

    // Objects waiting to be handed out again.
    std::size_t Count() const noexcept { return _items.size(); }

    // Takes a waiting object out without handing it to anyone (it is going away); false when it was not
    // waiting here.
    bool Remove(const T& item) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == item) {
                _items.erase(it);
                return true;
            }
        }
        return false;
    }

    // Takes out every waiting object, oldest first, leaving the pool empty.
    std::vector<T> Drain() {
        std::vector<T> out = std::move(_items);
        _items.clear();
        return out;
    }

private:
    Factory _factory;
    ResetAction _reset;
    std::vector<T> _items;
};

}  // namespace ecs
