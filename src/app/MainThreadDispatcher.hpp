#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

// Hands actions from any thread to the thread that created the dispatcher (the main thread). An action
// queued on that thread runs at once, inside the call; one queued elsewhere waits in a list until the owner
// runs the dispatcher, which invokes the pending actions in queue order outside the lock.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Bound to the calling thread.
    MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Any thread. An empty action is a programming error (std::invalid_argument).
    void Enqueue(Action action);
    // Owner thread: takes the pending actions under the lock and invokes them in queue order; actions queued
    // while they run wait for the next run. Elsewhere it does nothing. When an action throws, the actions
    // after it stay pending (ahead of newer ones) and the exception goes to the caller.
    void Run();

    bool IsOwnerThread() const { return std::this_thread::get_id() == owner_; }
    std::size_t PendingCount() const;

private:
    std::thread::id owner_;
    mutable std::mutex mutex_;
    std::vector<Action> pending_;
    std::vector<Action> running_;  // reused between runs, so a steady frame allocates nothing
    bool isRunning_ = false;
};

}  // namespace corvane
