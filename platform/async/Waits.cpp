#include "async/Waits.hpp"

#include <limits>
#include <stdexcept>
#include <utility>

namespace async {

namespace {

Task<void> framesRun(int frames) { co_await FrameAwaitable(frames); }

Task<void> delayRun(double seconds) { co_await TimerAwaitable(seconds); }

// The predicate reaches the coroutine by reference and is copied into its frame before the first suspension
// (the task runs eagerly until then, while the caller's object still exists).
Task<void> pollRun(const std::function<bool()>& source) {
    const std::function<bool()> predicate = source;
    co_await PollAwaitable(predicate);
}

}  // namespace

Task<void> WaitForFrame(int frameCount) {
    const int extra = frameCount > 0 ? frameCount : 0;
    return framesRun(extra < std::numeric_limits<int>::max() ? extra + 1 : extra);
}

Task<void> Delay(double seconds) {
    if (!(seconds > 0.0)) return Task<void>::CompletedTask();
    return delayRun(seconds);
}

Task<void> WaitUntil(const std::function<bool()>& predicate) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    return pollRun(predicate);
}

}  // namespace async
