/*
 * Keeps two sets of handlers, one for tokens and one for messages, plus a registration flag, all
 * guarded by one mutex. DeliverToken and DeliverMessage share the Deliver template, which picks
 * the set through a pointer to a State member. Nothing is queued here: a token or message
 * delivered while its set is empty reaches nobody later.
 */
#include "sdk/messaging/FirebaseMessaging.hpp"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/StaticReset.hpp"

namespace sdk {
namespace {

struct State {
    std::mutex mutex;
    // One counter serves both maps, so a token handler and a message handler never share an id.
    // Passing an id to the other kind's remove call erases nothing.
    int nextId = 1;
    std::map<int, FirebaseMessaging::TokenHandler> tokenHandlers;
    std::map<int, FirebaseMessaging::MessageHandler> messageHandlers;
    bool registrationOnInit = false;
};

State& Shared() {
    static State state;
    static const bool registered = [] {
        engine::StaticReset::Register("sdk::FirebaseMessaging", [] { FirebaseMessaging::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

// Runs the handlers on a thread of their own, outside the lock, and waits for it.
template <class Handler, class Value>
void Deliver(std::map<int, Handler> State::*handlers, const Value& value) {
    State& state = Shared();
    std::vector<Handler> copies;
    {
        std::lock_guard lock(state.mutex);
        // Handlers are copied because std::mutex is not recursive: one that adds or removes
        // handlers while running would otherwise lock it again. A handler removed after this copy
        // still gets the current value.
        for (const auto& entry : state.*handlers) copies.push_back(entry.second);
    }
    // Capturing by reference is sound because the join below keeps both objects alive until the
    // worker ends. A handler must not wait for the delivering thread, which is blocked in that
    // join.
    std::thread worker([&copies, &value] {
        for (const Handler& handler : copies)
            if (handler) handler(value);
    });
    worker.join();
}

}  // namespace

int FirebaseMessaging::AddTokenReceived(TokenHandler handler) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.tokenHandlers[state.nextId] = std::move(handler);
    // The returned value is computed before the lock is released, so two threads adding at once
    // get different ids.
    return state.nextId++;
}

void FirebaseMessaging::RemoveTokenReceived(int id) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.tokenHandlers.erase(id);
}

int FirebaseMessaging::AddMessageReceived(MessageHandler handler) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.messageHandlers[state.nextId] = std::move(handler);
    return state.nextId++;
}

void FirebaseMessaging::RemoveMessageReceived(int id) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.messageHandlers.erase(id);
}

void FirebaseMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.registrationOnInit = enabled;
}

bool FirebaseMessaging::TokenRegistrationOnInitEnabled() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.registrationOnInit;
}

void FirebaseMessaging::DeliverToken(const std::string& token) { Deliver(&State::tokenHandlers, token); }

void FirebaseMessaging::DeliverMessage(const FirebaseMessage& message) { Deliver(&State::messageHandlers, message); }

int FirebaseMessaging::TokenHandlers() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return static_cast<int>(state.tokenHandlers.size());
}

int FirebaseMessaging::MessageHandlers() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return static_cast<int>(state.messageHandlers.size());
}

// The id counter is left running, so an id from before the reset cannot remove a handler added
// after it.
void FirebaseMessaging::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.tokenHandlers.clear();
    state.messageHandlers.clear();
    state.registrationOnInit = false;
}

}  // namespace sdk
