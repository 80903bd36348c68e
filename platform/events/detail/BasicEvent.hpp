#pragma once

#include "events/Connection.hpp"
#include "events/detail/SubscriberList.hpp"

#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace events::detail {

// Stands in for a mutex in the single-threaded event.
struct NoLock {
    void lock() noexcept {}
    void unlock() noexcept {}
};

// The multicast event shared by Event and ThreadSafeEvent; `Lock` guards only the swap of the list.
template <typename Lock, typename... Args>
class BasicEvent {
    using List = SubscriberList<Args...>;
    using Ptr = typename List::Ptr;

public:
    using Handler = typename List::Handler;

    BasicEvent() = default;
    BasicEvent(const BasicEvent&) = delete;
    BasicEvent& operator=(const BasicEvent&) = delete;
    BasicEvent(BasicEvent&& other) noexcept : list_(other.take()) {}
    BasicEvent& operator=(BasicEvent&& other) noexcept {
        if (this != &other) {
            Ptr taken = other.take();
            std::lock_guard lock(lock_);
            list_ = std::move(taken);
        }
        return *this;
    }
    ~BasicEvent() = default;

    // Appends a handler; it is called after every earlier subscription.
    Connection Subscribe(Handler handler) { return add(false, SubscriberKey{}, std::move(handler)); }

    // Appends a handler under an owner key, removable with Unsubscribe(owner) or UnsubscribeAll(owner).
    Connection Subscribe(const void* owner, Handler handler) {
        return add(true, SubscriberKey{owner, {}}, std::move(handler));
    }

    // Appends a bound member function (of the object's class or a base of it); Unsubscribe with the same
    // object pointer and member removes it, UnsubscribeAll(object) too.
    template <typename O, typename C>
    requires std::is_base_of_v<C, O> Connection Subscribe(O* object, void (C::*method)(Args...)) {
        return addMember(object, method);
    }
    template <typename O, typename C>
    requires std::is_base_of_v<C, O> Connection Subscribe(const O* object, void (C::*method)(Args...) const) {
        return addMember(object, method);
    }

    // Removes exactly that subscription. False when it is not (or no longer) subscribed.
    bool Unsubscribe(Connection connection) {
        if (!connection) return false;
        return removeLast([id = connection.Id()](const auto& entry) { return entry.id == id; });
    }

    // Removes the most recent subscription made with this owner key (not bound member functions of it).
    bool Unsubscribe(const void* owner) {
        const SubscriberKey key{owner, {}};
        return removeLast([&key](const auto& entry) { return entry.keyed && entry.key == key; });
    }

    // Removes the most recent subscription of this object's member function.
    template <typename O, typename C>
    requires std::is_base_of_v<C, O>
    bool Unsubscribe(O* object, void (C::*method)(Args...)) { return removeMember(object, method); }
    template <typename O, typename C>
    requires std::is_base_of_v<C, O>
    bool Unsubscribe(const O* object, void (C::*method)(Args...) const) { return removeMember(object, method); }

    // Removes every subscription of this owner, keyed or bound members. Returns how many.
    std::size_t UnsubscribeAll(const void* owner) {
        Ptr old;  // the removed handlers die after the lock is released
        std::lock_guard lock(lock_);
        std::size_t removed = 0;
        Ptr next = List::WithoutOwner(list_, owner, removed);
        old = std::exchange(list_, std::move(next));
        return removed;
    }

    void Clear() {
        Ptr old;
        std::lock_guard lock(lock_);
        old.swap(list_);
    }

    bool HasSubscribers() const { return snapshot() != nullptr; }
    std::size_t SubscriberCount() const {
        Ptr list = snapshot();
        return list ? list->size() : 0;
    }

    // Calls the handlers subscribed when the raise begins, in subscription order; does nothing without
    // subscribers. An exception from a handler stops the raise and propagates.
    template <typename... A>
    void Raise(A&&... args) const {
        const Ptr list = snapshot();
        List::Raise(list, args...);
    }

private:
    Ptr snapshot() const {
        std::lock_guard lock(lock_);
        return list_;
    }
    Ptr take() {
        std::lock_guard lock(lock_);
        return std::move(list_);
    }

    Connection add(bool keyed, SubscriberKey key, Handler handler) {
        if (!handler) throw std::invalid_argument("Event: cannot subscribe an empty handler");
        typename List::Entry entry{nextSubscriptionId(), keyed, key,
                                   std::make_shared<const Handler>(std::move(handler))};
        const Connection connection(entry.id);
        std::lock_guard lock(lock_);
        list_ = List::Added(list_, std::move(entry));
        return connection;
    }

    template <typename O, typename M>
    Connection addMember(O* object, M method) {
        if (!object || !method) throw std::invalid_argument("Event: cannot subscribe a null object or member");
        return add(true, SubscriberKey::Of(object, method),
                   [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
    }

    template <typename O, typename M>
    bool removeMember(O* object, M method) {
        const SubscriberKey key = SubscriberKey::Of(object, method);
        return removeLast([&key](const auto& entry) { return entry.keyed && entry.key == key; });
    }

    template <typename Match>
    bool removeLast(Match match) {
        Ptr old;
        std::lock_guard lock(lock_);
        const std::size_t index = List::FindLast(list_, match);
        if (index == List::npos) return false;
        old = list_;
        list_ = List::Without(list_, index);
        return true;
    }

    mutable Lock lock_;
    Ptr list_;
};

}  // namespace events::detail
