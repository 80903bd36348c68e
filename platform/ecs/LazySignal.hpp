#pragma once

// A Signal made on first Add, for objects that carry many events of which few are listened to (an entity's
// event lists, EntityEvent.hpp):
//   lists.added.Add(handler);   // same use as Signal

#include <cstddef>
#include <memory>
#include <utility>

#include "ecs/Signal.hpp"

namespace ecs {

// The same handler list, made on first Add: 8 bytes while nobody listens.
template <class... Args>
class LazySignal {
public:
    using Handler = typename Signal<Args...>::Handler;
    using Token = typename Signal<Args...>::Token;

    Token Add(Handler handler) {
        if (!_signal) _signal = std::make_unique<Signal<Args...>>();
        return _signal->Add(std::move(handler));
    }
    bool Remove(Token token) { return _signal && _signal->Remove(token); }
    void Clear() {
        if (_signal) _signal->Clear();
    }
    bool Empty() const noexcept { return !_signal || _signal->Empty(); }
    std::size_t Count() const noexcept { return _signal ? _signal->Count() : 0; }
    void Invoke(Args... args) {
        if (_signal && !_signal->Empty()) _signal->Invoke(args...);
    }

private:
    std::unique_ptr<Signal<Args...>> _signal;
};

}  // namespace ecs
