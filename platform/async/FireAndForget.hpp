#pragma once

#include "async/Task.hpp"

#include <exception>
#include <functional>

namespace async {

namespace detail {

// Reports an error to the main scheduler's unhandled-error handler.
void reportUnhandled(std::exception_ptr error) noexcept;

template <typename T>
Task<void> fireAndForgetRun(Task<T> task, std::function<void(std::exception_ptr)> handler, bool rethrowException) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return;
    if (handler) {
        try {
            handler(error);
        } catch (...) {
            reportUnhandled(std::current_exception());
        }
    }
    if (rethrowException) reportUnhandled(error);
}

template <typename E, typename T>
Task<void> fireAndForgetRecover(Task<T> task, std::function<void(const E&)> recovery,
                                std::function<bool(std::exception_ptr)> errorFilter) {
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) co_return;
    try {
        if (errorFilter && errorFilter(error)) co_return;
        try {
            std::rethrow_exception(error);
        } catch (const E& matched) {
            if (!recovery) throw;
            recovery(matched);
        }
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
}

}  // namespace detail

// The sink for background tasks. Returns without waiting; the rest runs as a detached continuation on the
// main thread (inside this call when the task has already finished). On failure the handler, when given, is
// called with the error; then, with rethrowException, the error goes to the scheduler's unhandled-error
// reporting. Nothing ever reaches the caller. An error thrown by the handler is reported as unhandled too.
template <typename T>
void FireAndForget(const Task<T>& task, std::function<void(std::exception_ptr)> handler = nullptr,
                   bool rethrowException = true) {
    if (!task.IsValid()) throw std::invalid_argument("FireAndForget: the task handle refers to no operation");
    detail::fireAndForgetRun<T>(task, std::move(handler), rethrowException);
}

// The recovering form: on failure the filter is asked first (true drops the error); otherwise an error of
// type E goes to the recovery function; anything else, and an error thrown by the recovery function or the
// filter, goes to the unhandled-error reporting.
template <typename E, typename T>
void FireAndForget(const Task<T>& task, std::function<void(const E&)> recovery,
                   std::function<bool(std::exception_ptr)> errorFilter) {
    if (!task.IsValid()) throw std::invalid_argument("FireAndForget: the task handle refers to no operation");
    detail::fireAndForgetRecover<E, T>(task, std::move(recovery), std::move(errorFilter));
}

}  // namespace async
