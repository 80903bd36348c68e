#pragma once

#include "events/Connection.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace events::detail {

// Identity of a subscription for delegate-style removal: the owner object and, for a bound member
// function, the member pointer's bytes. Plain owner subscriptions leave the method bytes zero.
struct SubscriberKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};

    template <typename C, typename M>
    static SubscriberKey Of(const C* object, M member) noexcept {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(method), "member function pointer too large for a subscriber key");
        SubscriberKey key;
        key.owner = object;
        std::memcpy(key.method.data(), &member, sizeof(M));
        return key;
    }
    friend bool operator==(const SubscriberKey&, const SubscriberKey&) = default;
};

inline std::uint64_t nextSubscriptionId() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// An immutable, ordered list of handlers. Changing an event builds a new list (copy-on-write); a raise holds
// the list it started with, so handlers may subscribe and unsubscribe during a raise without affecting it,
// and a raise with an unchanged list allocates nothing.
template <typename... Args>
struct SubscriberList {
    using Handler = std::function<void(Args...)>;
    struct Entry {
        std::uint64_t id;
        bool keyed;
        SubscriberKey key;
        std::shared_ptr<const Handler> handler;
    };
    using Entries = std::vector<Entry>;
    using Ptr = std::shared_ptr<const Entries>;

    static Ptr Added(const Ptr& list, Entry entry) {
        auto next = std::make_shared<Entries>();
        next->reserve((list ? list->size() : 0) + 1);
        if (list) *next = *list;
        next->push_back(std::move(entry));
        return next;
    }

    // The list without the entry at `index`; null when that leaves it empty.
    static Ptr Without(const Ptr& list, std::size_t index) {
        if (list->size() == 1) return nullptr;
        auto next = std::make_shared<Entries>();
        next->reserve(list->size() - 1);
        for (std::size_t i = 0; i < list->size(); ++i)
            if (i != index) next->push_back((*list)[i]);
        return next;
    }

    // Index of the last entry matching `match`, or npos.
    template <typename Match>
    static std::size_t FindLast(const Ptr& list, Match match) {
        if (!list) return npos;
        for (std::size_t i = list->size(); i-- > 0;)
            if (match((*list)[i])) return i;
        return npos;
    }

    static Ptr WithoutOwner(const Ptr& list, const void* owner, std::size_t& removed) {
        removed = 0;
        if (!list) return list;
        auto next = std::make_shared<Entries>();
        for (const auto& entry : *list) {
            if (entry.keyed && entry.key.owner == owner)
                ++removed;
            else
                next->push_back(entry);
        }
        if (removed == 0) return list;
        if (next->empty()) return nullptr;
        return next;
    }

    template <typename... A>
    static void Raise(const Ptr& list, A&&... args) {
        if (!list) return;
        for (const auto& entry : *list) (*entry.handler)(args...);
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

}  // namespace events::detail
