/*
 * Waits out a growing delay in a detached coroutine, then runs the given load.
 */
#include "ads/max/MaxReload.hpp"

#include <algorithm>

#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"

namespace corvane {

int MaxReload::Schedule(std::function<void()> load) {
    if (_pending) return 0;
    const int delay = std::min(30, 1 << std::min(_retries + 2, 5));
    ++_retries;
    _pending = true;
    // Captures nothing: parameters are copied into the coroutine frame, whereas captures would die
    // with the lambda when Schedule returns.
    auto wait = [](int seconds, std::shared_ptr<bool> alive, MaxReload* self,
                   std::function<void()> then) -> async::Task<void> {
        co_await async::Delay(seconds);
        if (!*alive) co_return;
        // Cleared first, so a load that fails inside then() can schedule the next reload.
        self->_pending = false;
        then();
    };
    async::FireAndForget(wait(delay, _alive, this, std::move(load)));
    return delay;
}

}  // namespace corvane
