#include "async/Scheduler.hpp"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace async {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Resumes a coroutine from inside Pump. Our own task coroutines never throw out of resume (their promise
// stores the exception); anything else that does is reported rather than tearing down the frame loop.
void resumeReporting(Scheduler& scheduler, std::coroutine_handle<> handle) {
    try {
        handle.resume();
    } catch (...) {
        scheduler.ReportUnhandled(std::current_exception());
    }
}

// Resumes the due waits at the front of a sorted list. They are all taken out into the (empty) batch first, so
// that waits registered by a resumed coroutine wait for a later Pump.
template <class IsDue>
void resumeDue(Scheduler& scheduler, detail::ListNode& sorted, detail::ListNode& batch, const IsDue& isDue) {
    while (sorted.linked() && isDue(*static_cast<detail::SchedulerWait*>(sorted.next))) {
        detail::ListNode* node = sorted.next;
        node->unlink();
        batch.insertBefore(node);
    }
    while (batch.linked()) {
        auto* wait = static_cast<detail::SchedulerWait*>(batch.next);
        wait->unlink();
        resumeReporting(scheduler, wait->handle);
    }
}

// Clears a busy flag when the scope that set it ends, by return or by exception.
struct FlagReset {
    bool& flag;
    ~FlagReset() { flag = false; }
};

// Unlinks every node of a list (waits whose coroutine is not ours and so was not destroyed at shutdown).
void unlinkAll(detail::ListNode& list) noexcept {
    while (list.linked()) list.next->unlink();
}

}  // namespace

Scheduler::Scheduler() : mainThread_(std::this_thread::get_id()), clockOrigin_(steadySeconds()) {}

Scheduler::~Scheduler() {
    // Last chance for frames nobody shut down: destroying them here keeps the leak check quiet.
    try {
        mainThread_ = std::this_thread::get_id();
        pumping_ = false;
        Shutdown();
    } catch (...) {
    }
}

Scheduler& Scheduler::Main() {
    static Scheduler instance;
    return instance;
}

void Scheduler::BindToCurrentThread() { mainThread_.store(std::this_thread::get_id()); }

bool Scheduler::IsMainThread() const { return mainThread_.load() == std::this_thread::get_id(); }

void Scheduler::requireMainThread(const char* what) const {
    if (!IsMainThread())
        throw std::logic_error(std::string("async::Scheduler::") + what + " must be called on the main thread");
}

void Scheduler::Post(std::function<void()> action) {
    if (!action) throw std::invalid_argument("async::Scheduler::Post needs an action");
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(action));
}

void Scheduler::Pump() {
    requireMainThread("Pump");
    if (pumping_) throw std::logic_error("async::Scheduler::Pump is not re-entrant");
    if (shuttingDown_) return;
    pumping_ = true;
    const FlagReset guard{pumping_};
    ++pumpCount_;

    detail::ListNode batch;

    // 1. Timers due now. The list is sorted, so the due ones form its front.
    const double now = UnscaledNow();
    resumeDue(*this, timers_, batch, [now](const detail::SchedulerWait& wait) { return wait.dueTime <= now; });

    // 2. Polled waits: each predicate once; the ones still false keep their place in the order.
    batch.spliceBack(polls_);
    detail::ListNode keep;
    while (batch.linked()) {
        auto* wait = static_cast<detail::SchedulerWait*>(batch.next);
        wait->unlink();
        bool ready = false;
        try {
            ready = (*wait->predicate)();
        } catch (...) {
            wait->error = std::current_exception();
            ready = true;
        }
        if (ready)
            resumeReporting(*this, wait->handle);
        else
            keep.insertBefore(wait);
    }
    keep.spliceBack(polls_);  // waits registered while polling go after the older ones
    polls_.spliceBack(keep);

    // 3. Frame waits (Yield, WaitForFrame) that are due at this frame. Sorted by due frame.
    resumeDue(*this, frameWaits_, batch,
              [this](const detail::SchedulerWait& wait) { return wait.duePump <= pumpCount_; });

    // 4. Items posted before this phase; what they post runs at the next Pump.
    {
        std::lock_guard lock(postMutex_);
        running_.swap(posted_);
    }
    for (auto& action : running_) {
        try {
            action();
        } catch (...) {
            ReportUnhandled(std::current_exception());
        }
    }
    running_.clear();
}

void Scheduler::SetUnscaledClock(std::function<double()> secondsNow) {
    clock_ = std::move(secondsNow);
    clockOrigin_ = steadySeconds();
}

double Scheduler::UnscaledNow() const {
    if (clock_) return clock_();
    return steadySeconds() - clockOrigin_;
}

void Scheduler::SetUnhandledErrorHandler(std::function<void(std::exception_ptr)> handler) {
    unhandled_ = std::move(handler);
}

void Scheduler::ReportUnhandled(std::exception_ptr error) {
    if (!error) return;
    if (unhandled_) {
        try {
            unhandled_(error);
            return;
        } catch (...) {
            // A failing error log must not take the caller down; fall back to standard error.
        }
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unhandled exception in an asynchronous operation: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unhandled exception in an asynchronous operation\n");
    }
}

void Scheduler::Shutdown() {
    requireMainThread("Shutdown");
    if (pumping_) throw std::logic_error("async::Scheduler::Shutdown must not be called from inside Pump");
    if (shuttingDown_) return;
    shuttingDown_ = true;
    const FlagReset guard{shuttingDown_};

    auto dropPosted = [this] {
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard lock(postMutex_);
            dropped.swap(posted_);
        }
        dropped.clear();  // outside the lock: captured state may post again while it dies
    };
    dropPosted();

    // Newest first, so a child is usually gone before the parent awaiting it. Each destroyed frame removes
    // its own waits from every list it is registered in.
    for (;;) {
        std::coroutine_handle<> handle;
        {
            std::lock_guard lock(frameMutex_);
            if (!frames_.linked()) break;
            auto* link = static_cast<detail::FrameLink*>(frames_.prev);
            link->unlink();
            --frameCount_;
            handle = link->handle;
        }
        handle.destroy();
    }

    dropPosted();
    unlinkAll(frameWaits_);
    unlinkAll(timers_);
    unlinkAll(polls_);
}

std::size_t Scheduler::SuspendedFrameCount() const {
    std::lock_guard lock(frameMutex_);
    return frameCount_;
}

void Scheduler::Reset() {
    mainThread_.store(std::this_thread::get_id());
    Shutdown();
    clock_ = nullptr;
    clockOrigin_ = steadySeconds();
    unhandled_ = nullptr;
    pumpCount_ = 0;
}

std::size_t Scheduler::PendingCount() const {
    std::size_t count = 0;
    {
        std::lock_guard lock(postMutex_);
        count = posted_.size();
    }
    for (const detail::ListNode* list : {&frameWaits_, &timers_, &polls_})
        for (const detail::ListNode* node = list->next; node != list; node = node->next) ++count;
    return count;
}

void Scheduler::AddFrameWait(detail::SchedulerWait& wait, int frames) {
    requireMainThread("AddFrameWait");
    wait.duePump = pumpCount_ + static_cast<std::uint64_t>(frames < 1 ? 1 : frames);
    // Sorted by due frame; new waits are almost always the latest, so search from the back.
    detail::ListNode* before = &frameWaits_;
    while (before->prev != &frameWaits_ && static_cast<detail::SchedulerWait*>(before->prev)->duePump > wait.duePump)
        before = before->prev;
    before->insertBefore(&wait);
}

void Scheduler::AddTimer(detail::SchedulerWait& wait, double seconds) {
    requireMainThread("AddTimer");
    wait.dueTime = UnscaledNow() + seconds;
    detail::ListNode* before = &timers_;
    while (before->prev != &timers_ && static_cast<detail::SchedulerWait*>(before->prev)->dueTime > wait.dueTime)
        before = before->prev;
    before->insertBefore(&wait);
}

void Scheduler::AddPoll(detail::SchedulerWait& wait) {
    requireMainThread("AddPoll");
    if (!wait.predicate || !*wait.predicate) throw std::invalid_argument("async::Scheduler::AddPoll needs a predicate");
    polls_.insertBefore(&wait);
}

void Scheduler::RegisterFrame(detail::FrameLink& link) {
    std::lock_guard lock(frameMutex_);
    frames_.insertBefore(&link);
    ++frameCount_;
}

void Scheduler::UnregisterFrame(detail::FrameLink& link) {
    std::lock_guard lock(frameMutex_);
    if (link.linked()) {
        link.unlink();
        --frameCount_;
    }
}

}  // namespace async
