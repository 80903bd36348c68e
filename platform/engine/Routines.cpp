/*
 * Builds frame-driven waits on async::WaitUntil and async::Yield.
 */
#include "engine/Routines.hpp"

#include "engine/Time.hpp"

namespace engine {

async::Task<void> Routines::WaitForSeconds(double seconds) {
    const double until = Time::time() + seconds;
    co_await async::WaitUntil([until] { return Time::time() >= until; });
}

async::Task<void> Routines::PollTask(std::function<bool()> done, std::function<std::exception_ptr()> failure) {
    co_await async::WaitUntil(done);
    // Asked only once done holds, so a task's exception reaches whoever awaits this one.
    if (std::exception_ptr error = failure()) std::rethrow_exception(error);
}

async::Task<void> Routines::NextFrame() { co_await async::Yield(); }

async::Task<void> Routines::WaitWhile(std::function<bool()> predicate) {
    // Named so that the closure stays in this coroutine's frame for the whole wait.
    const std::function<bool()> negated = [&predicate] { return !predicate(); };
    co_await async::WaitUntil(negated);
}

}  // namespace engine
