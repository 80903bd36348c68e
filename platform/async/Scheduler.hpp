#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace async {

namespace detail {

// A link of a circular, doubly linked list with a sentinel. Waiting awaiters and live coroutine frames embed
// one, so registering a wait never allocates and an awaiter that is destroyed unlinks itself.
struct ListNode {
    ListNode* prev = this;
    ListNode* next = this;

    ListNode() = default;
    // A copy or move starts unlinked: a node belongs to exactly one object.
    ListNode(const ListNode&) noexcept {}
    ListNode& operator=(const ListNode&) = delete;
    ~ListNode() = default;

    bool linked() const noexcept { return next != this; }
    void unlink() noexcept {
        prev->next = next;
        next->prev = prev;
        prev = next = this;
    }
    // Inserts `node` before this node (at the back when this is the sentinel).
    void insertBefore(ListNode* node) noexcept {
        node->prev = prev;
        node->next = this;
        prev->next = node;
        prev = node;
    }
    // Moves every node of `other` (a sentinel) to the back of this list.
    void spliceBack(ListNode& other) noexcept {
        if (!other.linked()) return;
        ListNode* first = other.next;
        ListNode* last = other.prev;
        other.prev = other.next = &other;
        first->prev = prev;
        last->next = this;
        prev->next = first;
        prev = last;
    }
};

// A coroutine suspended at one of the scheduler's waits (next frame, frame count, timer, predicate).
struct SchedulerWait : ListNode {
    std::coroutine_handle<> handle;
    std::uint64_t duePump = 0;                         // frame waits: first pump index that may resume it
    double dueTime = 0.0;                              // timers: unscaled time at which it is due
    const std::function<bool()>* predicate = nullptr;  // polled waits
    std::exception_ptr error;                          // polled waits: what the predicate threw
};

// Registration of a live coroutine frame, embedded in every task promise.
struct FrameLink : ListNode {
    std::coroutine_handle<> handle;
};

}  // namespace detail

// The engine's continuation queue and timers. The frame host calls Pump() once every frame (during loading
// and while paused too). Items posted during a Pump run at the next Pump, so Yield means "next frame".
//
// Order inside one Pump: due timers, polled waits, frame waits (Yield, WaitForFrame), then posted items.
// Each phase only handles what was registered before that phase of this Pump began. An exception escaping a
// posted item goes to the unhandled-error handler; the Pump goes on.
//
// The main thread is the thread that first touched Main(), until BindToCurrentThread moves it. Pump, Shutdown,
// Reset and the waits (Yield, WaitForFrame, Delay, WaitUntil) belong to the main thread and throw
// std::logic_error elsewhere; Post and completing a task are safe from any thread. Shutdown is refused inside
// Pump and must run while no other thread is resuming task coroutines.
class Scheduler {
public:
    // Tasks, their frames and the waits always use Main(); another instance is only a plain posting queue.
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Main();    // the process-wide main-thread scheduler
    void BindToCurrentThread();  // this thread is the main thread
    bool IsMainThread() const;
    void Post(std::function<void()> action);                    // any thread
    void Pump();                                                // main thread: due timers, polled waits, posted items
    void SetUnscaledClock(std::function<double()> secondsNow);  // host's unscaled clock (tests step it by hand)
    double UnscaledNow() const;
    void SetUnhandledErrorHandler(std::function<void(std::exception_ptr)> handler);  // the engine's error log
    void ReportUnhandled(std::exception_ptr error);  // to the handler; standard error without one
    void Shutdown();  // destroys every coroutine frame still suspended (tasks that never finish leak nothing)
    std::size_t SuspendedFrameCount() const;

    // Shutdown, then back to a fresh state: clock and error handler cleared, bound to the calling thread,
    // pump counter at zero. The engine's static-reset registry calls this on the main scheduler between tests.
    void Reset();

    // Number of Pump calls so far (the frame index the frame waits count in).
    std::uint64_t PumpCount() const { return pumpCount_; }
    // Items posted and not yet run, plus coroutines waiting on this scheduler's waits.
    std::size_t PendingCount() const;

    // Used by the awaitables and the task promise; not meant for direct use.
    void AddFrameWait(detail::SchedulerWait& wait, int frames);
    void AddTimer(detail::SchedulerWait& wait, double seconds);
    void AddPoll(detail::SchedulerWait& wait);
    void RegisterFrame(detail::FrameLink& link);
    void UnregisterFrame(detail::FrameLink& link);

private:
    void requireMainThread(const char* what) const;

    std::atomic<std::thread::id> mainThread_;
    std::uint64_t pumpCount_ = 0;
    bool pumping_ = false;
    bool shuttingDown_ = false;

    mutable std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;  // the batch being run; kept to reuse its capacity

    // Main-thread lists of waiting coroutines.
    detail::ListNode frameWaits_;
    detail::ListNode timers_;  // sorted by due time, ties in registration order
    detail::ListNode polls_;

    mutable std::mutex frameMutex_;
    detail::ListNode frames_;
    std::size_t frameCount_ = 0;

    std::function<double()> clock_;
    double clockOrigin_ = 0.0;
    std::function<void(std::exception_ptr)> unhandled_;
};

}  // namespace async
