#pragma once

#include "async/Task.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace async {

namespace detail {
inline void throwAlreadyCompleted() {
    throw std::logic_error("An attempt was made to transition a task to a final state when it had already completed.");
}
}  // namespace detail

namespace detail {
// What both forms of CompletionSource share: the task, and completing it with an exception.
template <typename T>
class CompletionSourceBase {
public:
    CompletionSourceBase() : state_(std::make_shared<TaskState<T>>()) {}

    async::Task<T> Task() const { return async::Task<T>(state_); }

    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("CompletionSource: SetException needs an exception");
        if (!state_->claim()) return false;
        state_->storeException(std::move(error));
        state_->publish(TaskStatus::Faulted);
        return true;
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) throwAlreadyCompleted();
    }

protected:
    std::shared_ptr<TaskState<T>> state_;
};
}  // namespace detail

// A task completed by hand: by a callback, a popup, another thread. Copies share one task. Completing from
// another thread resumes the awaiting coroutines on the main thread at the next Pump.
template <typename T = void>
class CompletionSource : public detail::CompletionSourceBase<T> {
public:
    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    bool TrySetResult(U&& value) {
        if (!this->state_->claim()) return false;
        this->state_->storeValue(std::forward<U>(value));
        this->state_->publish(TaskStatus::RanToCompletion);
        return true;
    }
    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) detail::throwAlreadyCompleted();
    }
};

template <>
class CompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    bool TrySetResult() {
        if (!state_->claim()) return false;
        state_->publish(TaskStatus::RanToCompletion);
        return true;
    }
    void SetResult() {
        if (!TrySetResult()) detail::throwAlreadyCompleted();
    }
};

}  // namespace async
