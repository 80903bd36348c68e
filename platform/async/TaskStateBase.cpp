/*
 * Moves a task from running to finished and wakes the coroutines awaiting it. A producer claims,
 * stores the value or exception, then publishes; one mutex guards both the status change and the
 * waiter list, so a waiter is either listed before publication or told to continue at once.
 * Waiters resume on the main thread, directly or through a posted item.
 */
#include "async/Task.hpp"

namespace async::detail {

bool TaskStateBase::addWaiter(TaskWaiter& waiter, std::coroutine_handle<> handle) {
    std::lock_guard lock(mutex_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
    waiter.handle = handle;
    waiters_.insertBefore(&waiter);
    return true;
}

void TaskStateBase::removeWaiter(TaskWaiter& waiter) noexcept {
    std::lock_guard lock(mutex_);
    // The node is already unlinked once resumeWaiters() has taken it, so destroying a resumed
    // awaiter changes nothing here.
    if (waiter.linked()) waiter.unlink();
}

bool TaskStateBase::claim() noexcept {
    std::lock_guard lock(mutex_);
    if (claimed_) return false;
    claimed_ = true;
    return true;
}

void TaskStateBase::publish(TaskStatus outcome) noexcept {
    bool anyWaiter = false;
    {
        std::lock_guard lock(mutex_);
        // Release pairs with the acquire in status(): a thread that sees the finished status also
        // sees the value or exception, which was stored without the lock.
        status_.store(outcome, std::memory_order_release);
        anyWaiter = waiters_.linked();
    }
    if (!anyWaiter) return;
    Scheduler& scheduler = Scheduler::Main();
    if (scheduler.IsMainThread()) {
        resumeWaiters();
        return;
    }
    try {
        // The captured pointer keeps the state alive until the item runs, even if every task
        // handle is gone.
        scheduler.Post([self = shared_from_this()] { static_cast<TaskStateBase&>(*self).resumeWaiters(); });
    } catch (...) {
        // Out of memory while posting: the waiters stay suspended and are destroyed at shutdown.
        scheduler.ReportUnhandled(std::current_exception());
    }
}

void TaskStateBase::resumeWaiters() noexcept {
    // One at a time, so a waiter whose frame is destroyed by an earlier one's continuation is never resumed.
    for (;;) {
        std::coroutine_handle<> handle;
        {
            std::lock_guard lock(mutex_);
            if (!waiters_.linked()) return;
            auto* waiter = static_cast<TaskWaiter*>(waiters_.next);
            waiter->unlink();
            handle = waiter->handle;
        }
        try {
            // Runs without the mutex, because the continuation may destroy other waiting frames,
            // whose removeWaiter() locks it.
            handle.resume();
        } catch (...) {
            Scheduler::Main().ReportUnhandled(std::current_exception());
        }
    }
}

void TaskStateBase::checkFinished() const {
    switch (status()) {
    case TaskStatus::RanToCompletion: return;
    case TaskStatus::Faulted: std::rethrow_exception(error_);
    case TaskStatus::Running: break;
    }
    throw std::logic_error("Task: the result was read before the task finished");
}

}  // namespace async::detail

namespace async {

Task<void> Task<void>::CompletedTask() {
    static const detail::TaskStatePtr<void> done = [] {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->claim();
        state->publish(TaskStatus::RanToCompletion);
        return state;
    }();
    return Task<void>(done);
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("Task::FromException needs an exception");
    auto state = std::make_shared<detail::TaskState<void>>();
    state->claim();
    state->storeException(std::move(error));
    state->publish(TaskStatus::Faulted);
    return Task<void>(std::move(state));
}

}  // namespace async
