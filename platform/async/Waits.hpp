#pragma once

#include "async/Task.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>

namespace async {

// Awaitables on the main scheduler's waits. They allocate nothing: the wait lives in the awaiting frame and
// unlinks itself when that frame is destroyed. All of them are awaited on the main thread; awaiting one
// elsewhere throws std::logic_error at the co_await.

// Resumes at the Pump `frames` frames from now (1 = the next Pump).
class FrameAwaitable {
public:
    explicit FrameAwaitable(int frames) noexcept : frames_(frames) {}
    FrameAwaitable(const FrameAwaitable& other) noexcept : frames_(other.frames_) {}
    FrameAwaitable& operator=(const FrameAwaitable&) = delete;
    ~FrameAwaitable() { wait_.unlink(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        wait_.handle = handle;
        Scheduler::Main().AddFrameWait(wait_, frames_);
    }
    void await_resume() const noexcept {}

private:
    int frames_;
    detail::SchedulerWait wait_;
};

// Resumes at the first Pump at which the unscaled clock has reached now + seconds.
class TimerAwaitable {
public:
    explicit TimerAwaitable(double seconds) noexcept : seconds_(seconds) {}
    TimerAwaitable(const TimerAwaitable& other) noexcept : seconds_(other.seconds_) {}
    TimerAwaitable& operator=(const TimerAwaitable&) = delete;
    ~TimerAwaitable() { wait_.unlink(); }

    bool await_ready() const noexcept { return !(seconds_ > 0.0); }
    void await_suspend(std::coroutine_handle<> handle) {
        wait_.handle = handle;
        Scheduler::Main().AddTimer(wait_, seconds_);
    }
    void await_resume() const noexcept {}

private:
    double seconds_;
    detail::SchedulerWait wait_;
};

// Continues at once when the predicate holds; otherwise asks it once per Pump and resumes at the first Pump
// at which it returns true. The predicate must outlive the wait. An exception from it is rethrown at the
// co_await.
class PollAwaitable {
public:
    explicit PollAwaitable(const std::function<bool()>& predicate) noexcept : predicate_(&predicate) {}
    PollAwaitable(const PollAwaitable& other) noexcept : predicate_(other.predicate_) {}
    PollAwaitable& operator=(const PollAwaitable&) = delete;
    ~PollAwaitable() { wait_.unlink(); }

    bool await_ready() const { return (*predicate_)(); }
    void await_suspend(std::coroutine_handle<> handle) {
        wait_.handle = handle;
        wait_.predicate = predicate_;
        Scheduler::Main().AddPoll(wait_);
    }
    void await_resume() const {
        if (wait_.error) std::rethrow_exception(wait_.error);
    }

private:
    const std::function<bool()>* predicate_;
    detail::SchedulerWait wait_;
};

// The next frame: the coroutine continues at the next Pump. Allocation-free, so loops may await it every frame.
inline FrameAwaitable Yield() noexcept { return FrameAwaitable(1); }

// Yields once, then `frameCount` more times: finishes after frameCount + 1 frames (after one frame for 0 or a
// negative count).
Task<void> WaitForFrame(int frameCount);

// Finishes at the first Pump at which `seconds` have passed on the scheduler's unscaled clock; finished at once
// for zero, a negative or a NaN duration.
Task<void> Delay(double seconds);

// Finishes at once when the predicate holds, otherwise at the first Pump at which it does. A predicate that
// throws faults the task. An empty predicate is a programming error (std::invalid_argument).
//
// The task keeps its own copy of the predicate. A predicate that owns state (captures by value of anything
// with a destructor: shared pointers, strings, functions) must be a named object, not a temporary in the
// co_await: GCC 12 mishandles such temporaries of a co_await expression when the coroutine resumes (a bitwise
// copy is destroyed as well), which released a reference the predicate held and freed what the waiting
// coroutine still used. Temporaries of that kind are refused at compile time; lambdas capturing only by
// reference, or plain values, may be written in place.
Task<void> WaitUntil(const std::function<bool()>& predicate);
template <class Predicate>
requires std::is_constructible_v<std::function<bool()>, Predicate> &&
    (!std::is_lvalue_reference_v<Predicate>)Task<void> WaitUntil(Predicate&& predicate) {
    static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "WaitUntil: name a predicate that owns state before awaiting it (see above)");
    const std::function<bool()> owned(std::forward<Predicate>(predicate));
    return WaitUntil(owned);
}

}  // namespace async
