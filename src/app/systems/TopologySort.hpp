#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/systems/RecursiveDependencyException.hpp"

namespace corvane {

namespace topology_detail {

template <class T>
concept HasAdlToString = requires(const T& item) {
    { ToString(item) } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& out, const T& item) {
    out << item;
};

// The text an item shows in the recursion message: an ADL-found ToString(item) when the item's type has one,
// otherwise its stream form.
template <class T>
std::string ItemText(const T& item) {
    if constexpr (HasAdlToString<T>) {
        return std::string(ToString(item));
    } else if constexpr (Streamable<T>) {
        std::ostringstream out;
        out << item;
        return out.str();
    } else {
        static_assert(HasAdlToString<T> || Streamable<T>,
                      "TopologySort items need a ToString(item) found by ADL or an operator<<");
        return {};
    }
}

// The selector may answer with a pointer to a list (null: no dependencies), an optional list (empty: none) or
// a plain list. Each form is turned into "pointer to a list or null" here.
template <class R>
struct Answer {
    R value;
    const auto* get() const {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<R>>) {
            return value;
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value.has_value() ? &*value : nullptr;
        } else {
            return &value;
        }
    }
};

template <class T, class Hash, class Equal>
class Sorter {
public:
    template <class Selector>
    Sorter(const std::vector<T>& items, Selector& selector, bool includeDependencies)
        : _includeDependencies(includeDependencies) {
        _result.reserve(items.size());
        if (!includeDependencies) {
            _members.insert(items.begin(), items.end());
        }
        for (const T& item : items) {
            Visit(item, selector);
        }
    }

    std::vector<T> Take() { return std::move(_result); }

private:
    template <class Selector>
    void Visit(const T& item, Selector& selector) {
        if (_onStack.contains(item)) {
            Fail(item);
        }
        if (_finished.contains(item)) {
            return;
        }
        _stack.push_back(item);
        _onStack.insert(item);
        if constexpr (!std::is_null_pointer_v<Selector>) {
            Answer<decltype(selector(item))> answer{selector(item)};
            if (const auto* dependencies = answer.get()) {
                for (const auto& dependency : *dependencies) {
                    Visit(static_cast<const T&>(dependency), selector);
                }
            }
        }
        _onStack.erase(_stack.back());
        _stack.pop_back();
        _finished.insert(item);
        if (_includeDependencies || _members.contains(item)) {
            _result.push_back(item);
        }
    }

    [[noreturn]] void Fail(const T& item) {
        const std::string text = ItemText(item);
        std::string stackText;
        std::vector<T> stack;
        stack.reserve(_stack.size());
        Equal equal;
        for (std::size_t position = 0; position < _stack.size(); ++position) {
            const T& entry = _stack[_stack.size() - 1 - position];
            stack.push_back(entry);
            stackText += '\n';
            stackText.append(position, ' ');
            stackText += " \xE2\x86\xB3 ";  // " ↳ "
            stackText += ItemText(entry);
            if (equal(entry, item)) {
                stackText += " <<<";
            }
        }
        std::string message = "Dependency Recursion found: " + text + " \n\nStack:\n" + text + " <<< " + stackText;
        throw RecursiveDependencyException<T>(std::move(message), item, std::move(stack));
    }

    bool _includeDependencies;
    std::vector<T> _result;
    std::vector<T> _stack;
    std::unordered_set<T, Hash, Equal> _onStack;
    std::unordered_set<T, Hash, Equal> _finished;
    std::unordered_set<T, Hash, Equal> _members;
};

}  // namespace topology_detail

// Depth-first topological sort that keeps the input order wherever the dependencies allow it: every item stands
// after everything it depends on, and items that impose nothing keep their place in the input.
class TopologySort {
public:
    // `dependencies` maps an item to the items it depends on: it returns a pointer to a list (null for none),
    // an optional list, or a list; pass nullptr for "no item has dependencies". With `includeDependencies`
    // false, dependencies that are not among `items` are visited for ordering but left out of the result.
    // A cycle raises RecursiveDependencyException<T>.
    template <class T, class Selector, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
    static std::vector<T> GetOrder(const std::vector<T>& items, Selector dependencies, bool includeDependencies) {
        topology_detail::Sorter<T, Hash, Equal> sorter(items, dependencies, includeDependencies);
        return sorter.Take();
    }
};

}  // namespace corvane
