#pragma once

// A list of handlers called in the order they were added: the framework's events (component added,
// entity created, group changed, ...).
//
//   auto token = entity.OnComponentAdded.Add([](ecs::Entity& e, int index, ecs::IComponent* c) { ... });
//   entity.OnComponentAdded.Remove(token);
//
// Safe against change while it runs: a handler added during a call is first called on the next one, a
// handler removed during a call is not called any more. Adding allocates; calling does not.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ecs {

// What signals keep up to date for their owner (Signal::Watch): their live handlers together, and a count of
// changes that someone else follows.
struct SignalWatch {
    std::uint32_t live = 0;
    std::uint64_t* changes = nullptr;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Token Add(Handler handler) {
        Token token = _nextToken++;
        if (_invoking > 0) {
            if (!_pending) _pending = std::make_unique<std::vector<Slot>>();
            _pending->push_back(Slot{token, std::move(handler)});
        } else {
            _slots.push_back(Slot{token, std::move(handler)});
        }
        ChangeLive(+1);
        return token;
    }

    // Removes the handler with this token; false when there is none.
    bool Remove(Token token) {
        for (auto& slot : _slots) {
            if (slot.token == token) {
                Drop(slot);
                return true;
            }
        }
        if (_pending) {
            for (auto it = _pending->begin(); it != _pending->end(); ++it) {
                if (it->token == token) {
                    _pending->erase(it);
                    ChangeLive(-1);
                    return true;
                }
            }
        }
        return false;
    }

    void Clear() {
        if (_pending) _pending->clear();
        if (_invoking > 0) {
            for (auto& slot : _slots) slot.token = 0;
            _hasDropped = !_slots.empty();
        } else {
            _slots.clear();
        }
        ChangeLive(-static_cast<int>(_live));
    }

    bool Empty() const noexcept { return _live == 0; }
    std::size_t Count() const noexcept { return _live; }

    void Invoke(Args... args) {
        if (_live != 0) InvokeAll(args...);
    }

    // Keeps `watch->live` up by this signal's handler count from now on (the owner of several signals tests one
    // number on its hot path), and bumps `*watch->changes` (when set) whenever a handler comes or goes. The watch
    // must outlive the signal.
    void Watch(SignalWatch* watch) noexcept {
        _watch = watch;
        _watch->live += _live;
    }

private:
    // Out of line: raising an event nobody listens to stays one test where it is raised.
    [[gnu::noinline]] void InvokeAll(Args... args) {
        const std::size_t n = _slots.size();
        ++_invoking;
        struct Guard {
            Signal* self;
            ~Guard() {
                if (--self->_invoking == 0 && (self->_hasDropped || self->_pending)) self->Settle();
            }
        } guard{this};
        for (std::size_t i = 0; i < n; ++i) {
            // The vector is not reallocated while invoking (additions wait in _pending), so the slot stays put.
            Slot& slot = _slots[i];
            if (slot.token != 0) slot.handler(args...);
        }
    }

    struct Slot {
        Token token;
        Handler handler;
    };

    void ChangeLive(int delta) noexcept {
        _live = static_cast<std::uint32_t>(static_cast<int>(_live) + delta);
        if (_watch != nullptr) {
            _watch->live = static_cast<std::uint32_t>(static_cast<int>(_watch->live) + delta);
            if (_watch->changes != nullptr && delta != 0) ++*_watch->changes;
        }
    }

    void Drop(Slot& slot) {
        if (slot.token == 0) return;
        ChangeLive(-1);
        if (_invoking > 0) {
            slot.token = 0;  // keep the callable alive: it may be the one running now
            _hasDropped = true;
        } else {
            slot.token = 0;
            Compact();
        }
    }

    void Compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].token != 0) {
                if (out != i) _slots[out] = std::move(_slots[i]);
                ++out;
            }
        }
        _slots.resize(out);
        _hasDropped = false;
    }

    void Settle() {
        if (_hasDropped) Compact();
        if (_pending && !_pending->empty()) {
            for (auto& slot : *_pending) _slots.push_back(std::move(slot));
            _pending->clear();
        }
    }

    std::vector<Slot> _slots;
    std::unique_ptr<std::vector<Slot>> _pending;  // added while invoking; made on first need
    Token _nextToken = 1;
    SignalWatch* _watch = nullptr;
    std::uint32_t _live = 0;
    std::uint16_t _invoking = 0;
    bool _hasDropped = false;
};

}  // namespace ecs
