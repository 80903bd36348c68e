#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <set>
#include <type_traits>
#include <utility>

namespace corvane {

// A lazy pass over a sequence that yields each element whose key has not occurred before (the first element
// of each key), in order. Keys are kept in an ordered set; the sequence must outlive the view. One pass: the
// view's iterators share the set of keys seen.
template <typename Range, typename KeyFunction>
class DistinctView {
    using BaseIterator = std::ranges::iterator_t<const Range>;
    using BaseSentinel = std::ranges::sentinel_t<const Range>;
    using Key = std::decay_t<std::invoke_result_t<KeyFunction&, std::ranges::range_reference_t<const Range>>>;

    struct State {
        KeyFunction key;
        std::set<Key> seen;
    };

public:
    class iterator {
    public:
        using value_type = std::ranges::range_value_t<const Range>;
        using difference_type = std::ptrdiff_t;
        using reference = std::ranges::range_reference_t<const Range>;

        iterator() = default;
        iterator(BaseIterator current, BaseSentinel end, State* state) : current_(current), end_(end), state_(state) {
            SkipSeen();
        }

        reference operator*() const { return *current_; }
        iterator& operator++() {
            ++current_;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current_ == end_; }

    private:
        // Advances to the next element with a new key and records that key.
        void SkipSeen() {
            while (current_ != end_) {
                if (state_->seen.insert(std::invoke(state_->key, *current_)).second) {
                    return;
                }
                ++current_;
            }
        }

        BaseIterator current_{};
        BaseSentinel end_{};
        State* state_ = nullptr;
    };

    DistinctView(const Range& range, KeyFunction key)
        : range_(&range), state_(std::make_unique<State>(State{std::move(key), {}})) {}

    iterator begin() const { return iterator(std::ranges::begin(*range_), std::ranges::end(*range_), state_.get()); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Range* range_;
    std::unique_ptr<State> state_;
};

class IEnumerableExtensions {
public:
    // The elements, in order, whose key has not occurred before; produced lazily while iterating.
    template <typename Range, typename KeyFunction>
    static DistinctView<Range, KeyFunction> Distinct(const Range& sequence, KeyFunction key) {
        return DistinctView<Range, KeyFunction>(sequence, std::move(key));
    }
};

}  // namespace corvane
