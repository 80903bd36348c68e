#pragma once

#include "events/detail/BasicEvent.hpp"

#include <mutex>

namespace events {

// Event whose subscribe, unsubscribe and raise may be called from any thread at once. The subscriber list is
// copied on change and swapped under a short lock; a raise takes the current list under that lock and calls
// the handlers outside it (on the raising thread), so a handler may change the event without deadlock.
template <typename... Args>
class ThreadSafeEvent : public detail::BasicEvent<std::mutex, Args...> {
public:
    using detail::BasicEvent<std::mutex, Args...>::BasicEvent;
};

}  // namespace events
