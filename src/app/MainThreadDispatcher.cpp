/*
 * Moves work between threads with two lists: other threads append to pending_ under the mutex, and
 * the owner swaps it with the empty running_ and invokes the actions unlocked. An action may
 * therefore enqueue or ask for the pending count without deadlocking.
 */
#include "app/MainThreadDispatcher.hpp"

#include <iterator>
#include <stdexcept>

namespace corvane {

MainThreadDispatcher::MainThreadDispatcher() : owner_(std::this_thread::get_id()) {}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) throw std::invalid_argument("MainThreadDispatcher::Enqueue: the action is empty");
    if (IsOwnerThread()) {
        action();
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadDispatcher::Run() {
    // A Run called from inside an action returns here, because the outer call is still walking
    // running_.
    if (!IsOwnerThread() || isRunning_) return;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    isRunning_ = true;
    std::size_t next = 0;
    try {
        for (; next < running_.size(); ++next) running_[next]();
    } catch (...) {
        // Keep what did not run yet, ahead of what arrived meanwhile.
        {
            std::lock_guard lock(mutex_);
            // The + 1 skips the action that threw, so it is not retried: when the second of four
            // throws, next is 1 and the third and fourth go back.
            pending_.insert(pending_.begin(),
                            std::make_move_iterator(running_.begin() + static_cast<std::ptrdiff_t>(next) + 1),
                            std::make_move_iterator(running_.end()));
        }
        running_.clear();
        isRunning_ = false;
        throw;
    }
    running_.clear();
    isRunning_ = false;
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace corvane
