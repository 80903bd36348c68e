/*
 * Passes received links to registered handlers, or queues them while there is no handler. Receive
 * and AddLinkReceived both decide what to do under the one mutex in the shared State, then release
 * it before RunOnWorker calls any handler. A handler can therefore add or remove handlers itself
 * without locking the mutex twice. Both calls block until the worker has finished.
 */
#include "sdk/messaging/DynamicLinks.hpp"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/StaticReset.hpp"

namespace sdk {
namespace {

struct State {
    std::mutex mutex;
    int nextId = 1;
    std::map<int, DynamicLinks::LinkHandler> handlers;
    std::vector<std::string> waiting;  // links received while no handler listened
};

State& Shared() {
    static State state;
    static const bool registered = [] {
        engine::StaticReset::Register("sdk::DynamicLinks", [] { DynamicLinks::Reset(); });
        return true;
    }();
    (void)registered;
    return state;
}

// The worker captures both vectors by reference, which holds only because join runs before this
// function returns. Links are the outer loop, so every handler sees the first link before any sees
// the second.
void RunOnWorker(const std::vector<DynamicLinks::LinkHandler>& handlers, const std::vector<std::string>& urls) {
    if (handlers.empty() || urls.empty()) return;
    std::thread worker([&handlers, &urls] {
        for (const std::string& url : urls)
            for (const DynamicLinks::LinkHandler& handler : handlers)
                if (handler) handler(url);
    });
    worker.join();
}

}  // namespace

int DynamicLinks::AddLinkReceived(LinkHandler handler) {
    State& state = Shared();
    std::vector<std::string> waiting;
    int id = 0;
    {
        std::lock_guard lock(state.mutex);
        id = state.nextId++;
        state.handlers[id] = handler;
        // Taking the queue under the same lock that stores the handler means a link arriving
        // concurrently is either taken here or finds the handler in Receive, never both.
        waiting.swap(state.waiting);
    }
    RunOnWorker({handler}, waiting);
    return id;
}

void DynamicLinks::RemoveLinkReceived(int id) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.handlers.erase(id);
}

void DynamicLinks::Receive(const std::string& url) {
    State& state = Shared();
    std::vector<LinkHandler> handlers;
    {
        std::lock_guard lock(state.mutex);
        if (state.handlers.empty()) {
            state.waiting.push_back(url);
            return;
        }
        for (const auto& entry : state.handlers) handlers.push_back(entry.second);
    }
    RunOnWorker(handlers, {url});
}

int DynamicLinks::Handlers() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return static_cast<int>(state.handlers.size());
}

void DynamicLinks::Reset() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.handlers.clear();
    state.waiting.clear();
}

}  // namespace sdk
