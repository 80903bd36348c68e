/*
 * Checks when the waits of the async library let a coroutine go on, with the clock and the
 * scheduler stepped by hand. A coroutine runs at once up to its first unfinished wait and then
 * moves on inside a Pump, so the tests compare a log or a counter before and after single pumps.
 * Time is the fixture's `now`, which a test sets before it pumps.
 */
#include "AsyncFixture.hpp"
#include "async/Async.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

using namespace async;

namespace {

using WaitsTest = asynctest::AsyncTest;

// Number of Pumps until the task finishes (-1: not within `limit`).
int PumpsUntilDone(const Task<void>& task, int limit = 20) {
    // Tests before pumping, so a task that is already complete gives 0 and one that needs a single
    // Pump gives 1.
    for (int pumps = 0; pumps <= limit; ++pumps) {
        if (task.IsCompleted()) return pumps;
        Scheduler::Main().Pump();
    }
    return -1;
}

}  // namespace

TEST_F(WaitsTest, YieldResumesAtTheNextPumpEvenWhenAwaitedDuringAPump) {
    std::vector<std::string> log;
    auto looping = [&log]() -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            log.push_back("step " + std::to_string(i));
            co_await Yield();
        }
        log.push_back("end");
    };
    auto task = looping();
    EXPECT_EQ(log, (std::vector<std::string>{"step 0"}));
    Pump();
    EXPECT_EQ(log.back(), "step 1");  // one step per frame: the yield inside Pump waits for the next one
    Pump();
    EXPECT_EQ(log.back(), "step 2");
    Pump();
    EXPECT_EQ(log.back(), "end");
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // A yield awaited from a posted item also waits for the next Pump.
    Task<void> fromPost;
    // The inner closure is a temporary that is gone before the coroutine resumes, so it captures
    // nothing; a capture read after the yield would dangle.
    Scheduler::Main().Post([&] { fromPost = []() -> Task<void> { co_await Yield(); }(); });
    Pump();
    ASSERT_TRUE(fromPost.IsValid());
    EXPECT_FALSE(fromPost.IsCompleted());
    Pump();
    EXPECT_TRUE(fromPost.IsCompleted());
}

TEST_F(WaitsTest, WaitForFrameFinishesAfterCountPlusOneFrames) {
    struct Case {
        int frameCount;
        int pumps;
    };
    // A count below zero acts as 0, and one frame is added to the count: 2 needs 3 pumps.
    for (const Case& c : {Case{-3, 1}, Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{5, 6}}) {
        SCOPED_TRACE(c.frameCount);
        EXPECT_EQ(PumpsUntilDone(WaitForFrame(c.frameCount)), c.pumps);
    }
}

TEST_F(WaitsTest, DelayRunsOnTheSteppedUnscaledClock) {
    for (double zero : {0.0, -1.0, std::nan("")}) EXPECT_TRUE(Delay(zero).IsCompletedSuccessfully());

    std::vector<std::string> order;
    // The name is taken by value so that it lives in the coroutine's frame; a reference would
    // point to a temporary string gone before the delay ends.
    auto after = [&order](double seconds, std::string name) -> Task<void> {
        co_await Delay(seconds);
        order.push_back(name);
    };
    // Set before the delays start, since they count from the time of the call: 10.0 + 0.5 is due
    // at 10.5, 10.0 + 2.0 at 12.0.
    now = 10.0;
    auto late = after(2.0, "late");
    auto early = after(0.5, "early");
    auto tie = after(0.5, "tie");

    Pump(3);
    EXPECT_TRUE(order.empty());  // frames alone do not move the clock
    now = 10.49;
    Pump();
    EXPECT_TRUE(order.empty());
    now = 10.5;
    EXPECT_FALSE(early.IsCompleted());  // due, but only a Pump resumes it
    Pump();
    // Reaching 10.5 exactly is enough, and equal due times resume in the order they were started.
    EXPECT_EQ(order, (std::vector<std::string>{"early", "tie"}));
    now = 100.0;
    Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "tie", "late"}));
    EXPECT_TRUE(late.IsCompletedSuccessfully());
}

TEST_F(WaitsTest, WaitUntilPollsOncePerPump) {
    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompletedSuccessfully());
    EXPECT_THROW(WaitUntil(nullptr), std::invalid_argument);

    int calls = 0;
    bool open = false;
    auto task = WaitUntil([&] {
        ++calls;
        return open;
    });
    EXPECT_EQ(calls, 1);  // asked at once
    Pump(3);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(task.IsCompleted());
    open = true;
    EXPECT_FALSE(task.IsCompleted());
    Pump();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    Pump(2);
    // One call at the start, three in Pump(3) and the one that returned true; after that the
    // predicate is left alone.
    EXPECT_EQ(calls, 5);

    int failCalls = 0;
    auto failing = WaitUntil([&]() -> bool {
        // The first call happens inside WaitUntil, the second in the Pump below, and the exception
        // lands in the task instead of leaving Pump.
        if (++failCalls == 2) throw std::runtime_error("predicate");
        return false;
    });
    Pump();
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_EQ(Message(failing.Exception()), "predicate");
}

TEST_F(WaitsTest, PumpHandlesTimersThenPollsThenFramesThenPostedItems) {
    std::vector<std::string> order;
    auto viaDelay = [&]() -> Task<void> {
        co_await Delay(1.0);
        order.push_back("timer");
    };
    auto viaPoll = [&]() -> Task<void> {
        bool first = true;
        // False on the first call and true on the second, so the wait cannot finish at once and
        // ends in the first Pump.
        co_await WaitUntil([&first] { return !std::exchange(first, false); });
        order.push_back("poll");
    };
    auto viaYield = [&]() -> Task<void> {
        co_await Yield();
        order.push_back("frame");
    };
    auto posted = [&] { order.push_back("posted"); };

    // Started in the reverse of the expected order, so serving them by starting order would fail
    // the test.
    Scheduler::Main().Post(posted);
    auto f = viaYield();
    auto p = viaPoll();
    auto t = viaDelay();
    now = 1.0;
    Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "poll", "frame", "posted"}));
}

// A coroutine that waits on a predicate sharing one of its locals, awaited by another coroutine: the wait's
// completion resumes the waiter once, and the locals it reads after the wait are still its own.
TEST_F(WaitsTest, WaitUntilResumesItsAwaiterOnceWithItsLocalsAlive) {
    bool ready = false;
    int resumed = 0;
    auto inner = [](bool& flag, int& count) -> Task<int> {
        auto shared = std::make_shared<int>(7);
        const std::function<bool()> holds = [shared, &flag] { return flag && *shared == 7; };
        co_await WaitUntil(holds);
        ++count;
        co_return *shared;
    };
    auto outer = [&inner](bool& flag, int& count) -> Task<int> { co_return co_await inner(flag, count) + 1; };
    auto task = outer(ready, resumed);
    Pump();
    EXPECT_FALSE(task.IsCompleted());
    ready = true;
    Pump();
    // An extra Pump, so that a second resume of the waiter would show as a count of 2.
    Pump();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 8);
    EXPECT_EQ(resumed, 1);
}
