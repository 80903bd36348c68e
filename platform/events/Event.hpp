#pragma once

#include "events/detail/BasicEvent.hpp"

#include <mutex>

namespace events {

// An ordered multicast event for one thread (usually the main thread).
//
// Subscribe returns a Connection; Unsubscribe(connection) removes that subscription, Unsubscribe(owner) and
// Unsubscribe(object, &C::Method) remove the most recent matching one, as removing a delegate does. Raise
// calls the handlers subscribed when it begins, so handlers may subscribe and unsubscribe others (or
// themselves) while it runs: a handler removed during a raise is still called by that raise, one added is
// not. Raising allocates nothing.
template <typename... Args>
class Event : public detail::BasicEvent<detail::NoLock, Args...> {
public:
    using detail::BasicEvent<detail::NoLock, Args...>::BasicEvent;
};

}  // namespace events
