#include "async/Waits.hpp"

#include <limits>
#include <stdexcept>
#include <utility>

namespace async {

namespace {

Task<void> framesRun(int frames) { co_await FrameAwaitable(frames); }

Task<void> delayRun(double seconds) { co_await TimerAwaitable(seconds); }

Task<void> pollRun(std::function<bool()> predicate) { co_await PollAwaitable(predicate); }

}  // namespace

Task<void> WaitForFrame(int frameCount) {
    const int extra = frameCount > 0 ? frameCount : 0;
    return framesRun(extra < std::numeric_limits<int>::max() ? extra + 1 : extra);
}

Task<void> Delay(double seconds) {
    if (!(seconds > 0.0)) return Task<void>::CompletedTask();
    return delayRun(seconds);
}

Task<void> WaitUntil(std::function<bool()> predicate) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    return pollRun(std::move(predicate));
}

}  // namespace async
