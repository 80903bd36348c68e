#pragma once

#include "async/Task.hpp"

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace async {

namespace detail {

template <typename T>
void requireValid(const std::vector<Task<T>>& tasks) {
    for (const auto& task : tasks)
        if (!task.IsValid()) throw std::invalid_argument("WhenAll: a task handle refers to no operation");
}

template <typename T>
Task<std::vector<T>> whenAllValues(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (const auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(task.Result());
    co_return results;
}

Task<void> whenAllVoid(std::vector<Task<void>> tasks);

}  // namespace detail

// Finishes once every task has finished. Faulted when any task faulted, with the exception of the first
// faulted task in the given order; otherwise the results in the given order.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::requireValid(tasks);
    return detail::whenAllValues<T>(std::move(tasks));
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    detail::requireValid(tasks);
    return detail::whenAllVoid(std::move(tasks));
}

template <typename T>
auto WhenAll(std::initializer_list<Task<T>> tasks) {
    return WhenAll(std::vector<Task<T>>(tasks));
}

}  // namespace async
