#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// Raised by TopologySort::GetOrder when an item depends on itself, directly or through others. Carries the
// repeated item and the visiting stack (top first) for callers that want more than the text.
template <class T>
class RecursiveDependencyException : public std::runtime_error {
public:
    RecursiveDependencyException(std::string message, T item, std::vector<T> stack)
        : std::runtime_error(std::move(message)), _item(std::move(item)), _stack(std::move(stack)) {}

    const T& Item() const { return _item; }
    // The items being visited when the cycle was found, the most recently visited first.
    const std::vector<T>& Stack() const { return _stack; }

private:
    T _item;
    std::vector<T> _stack;
};

}  // namespace corvane
