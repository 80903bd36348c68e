#pragma once

#include "async/Task.hpp"

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace async {

namespace detail {
inline void throwAlreadyCompleted()
{
    throw std::logic_error("An attempt was made to transition a task to a final state when it had already completed.");
}
} // namespace detail

// A task completed by hand: by a callback, a popup, another thread. Copies share one task. Completing from
// another thread resumes the awaiting coroutines on the main thread at the next Pump.
template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    async::Task<T> Task() const { return async::Task<T>(state_); }

    template <typename U = T>
        requires std::is_convertible_v<U&&, T>
    bool TrySetResult(U&& value)
    {
        if (!state_->claim())
            return false;
        state_->storeValue(std::forward<U>(value));
        state_->publish(TaskStatus::RanToCompletion);
        return true;
    }
    template <typename U = T>
        requires std::is_convertible_v<U&&, T>
    void SetResult(U&& value)
    {
        if (!TrySetResult(std::forward<U>(value)))
            detail::throwAlreadyCompleted();
    }

    bool TrySetException(std::exception_ptr error)
    {
        if (!error)
            throw std::invalid_argument("CompletionSource: SetException needs an exception");
        if (!state_->claim())
            return false;
        state_->storeException(std::move(error));
        state_->publish(TaskStatus::Faulted);
        return true;
    }
    void SetException(std::exception_ptr error)
    {
        if (!TrySetException(std::move(error)))
            detail::throwAlreadyCompleted();
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class CompletionSource<void> {
public:
    CompletionSource() : state_(std::make_shared<detail::TaskState<void>>()) {}

    async::Task<void> Task() const { return async::Task<void>(state_); }

    bool TrySetResult()
    {
        if (!state_->claim())
            return false;
        state_->publish(TaskStatus::RanToCompletion);
        return true;
    }
    void SetResult()
    {
        if (!TrySetResult())
            detail::throwAlreadyCompleted();
    }

    bool TrySetException(std::exception_ptr error)
    {
        if (!error)
            throw std::invalid_argument("CompletionSource: SetException needs an exception");
        if (!state_->claim())
            return false;
        state_->storeException(std::move(error));
        state_->publish(TaskStatus::Faulted);
        return true;
    }
    void SetException(std::exception_ptr error)
    {
        if (!TrySetException(std::move(error)))
            detail::throwAlreadyCompleted();
    }

private:
    std::shared_ptr<detail::TaskState<void>> state_;
};

} // namespace async
