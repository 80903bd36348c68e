#pragma once

#include "async/Scheduler.hpp"

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace async {

enum class TaskStatus {
    Running,          // not finished yet
    RanToCompletion,  // finished with a result
    Faulted,          // finished with an exception
};

template <typename T = void>
class Task;

namespace detail {

// A coroutine waiting for a task to finish. Lives inside the awaiting coroutine's frame.
struct TaskWaiter : ListNode {
    std::coroutine_handle<> handle;
};

// The shared, type-independent part of a task: status, exception and the waiting coroutines.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    TaskStatus status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool isDone() const noexcept { return status() != TaskStatus::Running; }
    std::exception_ptr exception() const noexcept { return isFaulted() ? error_ : nullptr; }
    bool isFaulted() const noexcept { return status() == TaskStatus::Faulted; }

    // Registers `waiter` to be resumed at completion. False when the task has finished meanwhile (the
    // caller then continues at once).
    bool addWaiter(TaskWaiter& waiter, std::coroutine_handle<> handle);
    // Forgets `waiter` if it is still registered (its coroutine frame is being destroyed).
    void removeWaiter(TaskWaiter& waiter) noexcept;

    // Claims the right to complete. Exactly one claim succeeds; the winner stores the outcome and publishes.
    bool claim() noexcept;
    void storeException(std::exception_ptr error) noexcept { error_ = std::move(error); }
    // Makes the outcome visible and resumes the waiters: inline on the main thread, otherwise through a
    // single item posted to the main scheduler.
    void publish(TaskStatus outcome) noexcept;

    // Rethrows the stored exception of a faulted task; throws std::logic_error for a running one.
    void checkFinished() const;

private:
    void resumeWaiters() noexcept;

    mutable std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Running};
    bool claimed_ = false;
    std::exception_ptr error_;
    ListNode waiters_;
};

template <typename T>
class TaskState : public TaskStateBase {
public:
    template <typename U>
    void storeValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    const T& value() const {
        checkFinished();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void value() const { checkFinished(); }
};

template <typename T>
using TaskStatePtr = std::shared_ptr<TaskState<T>>;

// What a Task<T> handle holds: its typed state, or for Task<void> the untyped one, so that any task can be
// viewed as a Task<void>.
template <typename T>
using TaskHandleState = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

// Awaits a task state: continues at once when it has finished, otherwise registers the coroutine. A frame
// destroyed while waiting removes its registration, so a later completion never resumes freed memory.
template <typename T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskHandleState<T>> state) : state_(std::move(state)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept : state_(std::move(other.state_)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (registered_) state_->removeWaiter(waiter_);
    }

    bool await_ready() const noexcept { return state_->isDone(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        registered_ = state_->addWaiter(waiter_, handle);
        return registered_;
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>)
            state_->checkFinished();
        else
            return state_->value();
    }

private:
    std::shared_ptr<TaskHandleState<T>> state_;
    TaskWaiter waiter_;
    bool registered_ = false;
};

// Common part of the task promises: registers the frame with the main scheduler for its whole life, so
// frames that never finish are destroyed at shutdown.
template <typename T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : state_(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() { Scheduler::Main().UnregisterFrame(link_); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }

    // Destroys the finished frame first, then publishes the outcome, so that the awaiting coroutines run
    // without this frame still alive beneath them.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            TaskPromiseBase& promise = handle.promise();
            TaskStatePtr<T> state = std::move(promise.state_);
            const TaskStatus outcome = promise.outcome_;
            handle.destroy();
            state->publish(outcome);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept {
        state_->claim();
        state_->storeException(std::current_exception());
        outcome_ = TaskStatus::Faulted;
    }

protected:
    // Called by the concrete promise, which alone may name its coroutine handle.
    void registerFrame(std::coroutine_handle<> handle) {
        link_.handle = handle;
        Scheduler::Main().RegisterFrame(link_);
    }

    TaskStatePtr<T> state_;
    TaskStatus outcome_ = TaskStatus::RanToCompletion;

private:
    FrameLink link_;
};

template <typename T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    TaskPromise() { this->registerFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<T> get_return_object();

    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) {
        this->state_->claim();
        this->state_->storeValue(std::forward<U>(value));
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    TaskPromise() { this->registerFrame(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    Task<void> get_return_object();
    void return_void() noexcept { this->state_->claim(); }
};

}  // namespace detail

// The result of an asynchronous operation. Eager: a coroutine returning a Task runs in the call until its
// first real suspension. Shared: copies refer to one operation and any number of coroutines may await it.
// An exception leaving the coroutine is stored and rethrown at every co_await and by Result().
//
// A default-constructed Task refers to no operation; awaiting it or asking its status is a programming error.
template <typename T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(detail::TaskStatePtr<T> state) : state_(std::move(state)) {}

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->claim();
        state->storeValue(std::move(value));
        state->publish(TaskStatus::RanToCompletion);
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error) { return Task(faultedState(std::move(error))); }

    bool IsValid() const noexcept { return state_ != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }

    TaskStatus Status() const { return state().status(); }
    bool IsCompleted() const { return state().isDone(); }
    bool IsFaulted() const { return state().isFaulted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    // The stored exception of a faulted task, null otherwise.
    std::exception_ptr Exception() const { return state().exception(); }
    // The result of a finished task; rethrows the exception of a faulted one; std::logic_error while running.
    const T& Result() const { return state().value(); }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(checkedState()); }

    // Two handles are equal when they refer to the same operation.
    friend bool operator==(const Task& a, const Task& b) noexcept { return a.state_ == b.state_; }

private:
    friend class Task<void>;

    static detail::TaskStatePtr<T> faultedState(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("Task::FromException needs an exception");
        auto state = std::make_shared<detail::TaskState<T>>();
        state->claim();
        state->storeException(std::move(error));
        state->publish(TaskStatus::Faulted);
        return state;
    }
    const detail::TaskState<T>& state() const { return *checkedState(); }
    const detail::TaskStatePtr<T>& checkedState() const {
        if (!state_) throw std::logic_error("Task: the handle refers to no operation");
        return state_;
    }

    detail::TaskStatePtr<T> state_;
};

// Task<void> also views any Task<T> (implicit conversion), as every typed task is also a plain one.
template <>
class Task<void> {
public:
    using promise_type = detail::TaskPromise<void>;
    using value_type = void;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateBase> state) : state_(std::move(state)) {}
    template <typename U>
    requires(!std::is_void_v<U>) Task(const Task<U>& typed) : state_(typed.state_) {}

    // A finished task; every call returns the same shared operation.
    static Task CompletedTask();
    static Task FromException(std::exception_ptr error);

    bool IsValid() const noexcept { return state_ != nullptr; }
    explicit operator bool() const noexcept { return IsValid(); }

    TaskStatus Status() const { return state().status(); }
    bool IsCompleted() const { return state().isDone(); }
    bool IsFaulted() const { return state().isFaulted(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    std::exception_ptr Exception() const { return state().exception(); }
    // Returns for a task that finished successfully; rethrows the exception of a faulted one;
    // std::logic_error while running.
    void Result() const { state().checkFinished(); }

    detail::TaskAwaiter<void> operator co_await() const { return detail::TaskAwaiter<void>(checkedState()); }

    friend bool operator==(const Task& a, const Task& b) noexcept { return a.state_ == b.state_; }

private:
    const detail::TaskStateBase& state() const { return *checkedState(); }
    const std::shared_ptr<detail::TaskStateBase>& checkedState() const {
        if (!state_) throw std::logic_error("Task: the handle refers to no operation");
        return state_;
    }

    std::shared_ptr<detail::TaskStateBase> state_;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state_);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state_); }

}  // namespace async
