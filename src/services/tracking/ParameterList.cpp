/*
 * Moves parameters between a live list and a spare list instead of destroying them. Clear fills
 * the spare list and Push draws from it, making a new parameter only when it is empty. The public
 * Add overloads and Append all end in Push.
 */
#include "services/tracking/ParameterList.hpp"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace corvane {

template <class V>
ParameterList& ParameterList::Push(std::string_view name, V value) {
    if (spare_.empty()) {
        // A view is turned into an owned string for the new parameter; numbers are passed as they
        // are.
        if constexpr (std::is_same_v<V, std::string_view>) {
            items_.emplace_back(std::string(name), std::string(value));
        } else {
            items_.emplace_back(std::string(name), value);
        }
        return *this;
    }
    items_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    // A recycled parameter still carries its former name and value, so both must be overwritten.
    items_.back().SetName(name);
    items_.back().SetValue(value);
    return *this;
}

ParameterList& ParameterList::Add(std::string_view name, std::string_view value) { return Push(name, value); }
ParameterList& ParameterList::Add(std::string_view name, int64_t value) { return Push(name, value); }
ParameterList& ParameterList::Add(std::string_view name, double value) { return Push(name, value); }

ParameterList& ParameterList::Add(const sdk::Parameter& parameter) {
    return std::visit(
        [&](const auto& value) -> ParameterList& {
            using V = std::decay_t<decltype(value)>;
            // Stored text is passed on as a view, so it takes the same Push instantiation as text
            // added directly and can reuse a spare string's memory.
            if constexpr (std::is_same_v<V, std::string>) {
                return Push(parameter.Name(), std::string_view(value));
            } else {
                return Push(parameter.Name(), value);
            }
        },
        parameter.GetValue());
}

// `other` must not be this list's own Items(): adding while walking it could reallocate the vector
// under the loop.
ParameterList& ParameterList::Append(const std::vector<sdk::Parameter>& other) {
    for (const sdk::Parameter& parameter : other) Add(parameter);
    return *this;
}

void ParameterList::Clear() {
    // Newest first onto the spare list, so that the next fill takes back the first parameter's memory first.
    while (!items_.empty()) {
        // From a, b, c the spare list becomes c, b, a, and Push takes a from its back. If only one
        // is refilled, c and b stay below, and the next Clear restores the same order.
        spare_.push_back(std::move(items_.back()));
        items_.pop_back();
    }
}

}  // namespace corvane
