/*
 * Checks the task type and the scheduler beneath it: when a coroutine body runs, where it resumes,
 * and how results and errors reach those who await it. A body runs at the call until it awaits
 * something unfinished. Completing a CompletionSource on the main thread resumes the awaiters
 * inside that call, while completing it on another thread leaves them for the next Pump.
 * Exceptions stay in the task and are thrown again by Result or co_await, so misuse inside a
 * coroutine also shows up as a faulted task. Later tests cover WhenAll, the untyped view of a
 * task, and posted items.
 */
#include "AsyncFixture.hpp"
#include "async/Async.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace async;

namespace {

using TaskTest = asynctest::AsyncTest;

// co_await binds tighter than +, so b is added to the awaited value, not to the task.
Task<int> Plus(Task<int> a, int b) { co_return co_await a + b; }

// Records the steps it runs, to show where the body stops and resumes.
Task<int> Steps(std::vector<std::string>& log, Task<int> gate) {
    log.push_back("before");
    const int value = co_await gate;
    log.push_back("after " + std::to_string(value));
    co_return value * 2;
}

// The unreachable co_return is what makes this a coroutine. Without it the function would be an
// ordinary one and the exception would go straight to the caller instead of into the task.
Task<void> ThrowsAtOnce() {
    throw std::runtime_error("boom");
    co_return;
}

// Needs no co_return, as the co_await already makes it a coroutine.
Task<int> ThrowsAfter(Task<void> gate) {
    co_await gate;
    throw std::runtime_error("late");
}

}  // namespace

// The same body is run with a finished gate and with a pending one. With the first it goes through
// to the end within the call; with the second it stops after "before".
TEST_F(TaskTest, RunsEagerlyUntilItsFirstRealSuspension) {
    std::vector<std::string> log;
    auto done = Steps(log, Task<int>::FromResult(3));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 3"}));
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(done.Result(), 6);

    log.clear();
    CompletionSource<int> gate;
    auto pending = Steps(log, gate.Task());
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(pending.Status(), TaskStatus::Running);
    EXPECT_FALSE(pending.IsCompleted());
    // Asking for the result too early throws instead of blocking the thread.
    EXPECT_THROW(pending.Result(), std::logic_error);

    // Completing on the main thread resumes the awaiter inline, inside SetResult.
    gate.SetResult(5);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 5"}));
    EXPECT_EQ(pending.Result(), 10);
}

TEST_F(TaskTest, SeveralAwaitersAllResumeInTheOrderTheyAwaited) {
    CompletionSource<int> source;
    std::vector<int> order;
    // The closure holds the capture, not the coroutine frame, so this lambda has to outlive the
    // coroutines it starts. Keeping it in a named variable does that.
    auto awaiter = [&order](Task<int> task, int id) -> Task<int> {
        const int value = co_await task;
        order.push_back(id);
        co_return value + id;
    };
    std::vector<Task<int>> waiting;
    // Each coroutine suspends at the call, so the ids 1, 2, 3 are also the order in which they
    // began to wait.
    for (int id = 1; id <= 3; ++id) waiting.push_back(awaiter(source.Task(), id));
    EXPECT_TRUE(order.empty());

    source.SetResult(100);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(waiting[id - 1].Result(), 100 + id);

    // A late awaiter of the finished task continues at once.
    auto late = awaiter(source.Task(), 4);
    // The value is kept after the first awaiters have read it: 100 + 4 = 104, without a pump.
    EXPECT_EQ(late.Result(), 104);
    EXPECT_EQ(Scheduler::Main().SuspendedFrameCount(), 0u);
}

TEST_F(TaskTest, ExceptionsAreStoredAndRethrownAtEveryAwait) {
    // Thrown before any suspension: the caller gets a faulted task, not the exception.
    Task<void> early;
    // Passes because the exception was caught into the task; the checks below find it there.
    ASSERT_NO_THROW(early = ThrowsAtOnce());
    EXPECT_TRUE(early.IsFaulted());
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(early.IsCompletedSuccessfully());
    ASSERT_TRUE(early.Exception());
    EXPECT_EQ(Message(early.Exception()), "boom");
    EXPECT_THROW(early.Result(), std::runtime_error);

    // Thrown after a suspension: each awaiter sees it.
    CompletionSource<void> gate;
    auto late = ThrowsAfter(gate.Task());
    std::vector<std::string> seen;
    auto catcher = [&seen](Task<int> task) -> Task<void> {
        try {
            co_await task;
            seen.push_back("no error");
        } catch (const std::runtime_error& e) {
            seen.push_back(e.what());
        }
    };
    // Both coroutines hold a handle to the same task, which is still waiting for the gate.
    auto first = catcher(late);
    auto second = catcher(late);
    // Sets off a chain inside this one call: the gate resumes ThrowsAfter, its throw faults late,
    // and that resumes the two catchers.
    gate.SetResult();
    EXPECT_EQ(seen, (std::vector<std::string>{"late", "late"}));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_THROW(late.Result(), std::runtime_error);

    // Exceptions travel along a chain of awaits.
    auto chained = Plus(Task<int>::FromException(std::make_exception_ptr(std::out_of_range("x"))), 1);
    EXPECT_THROW(chained.Result(), std::out_of_range);
    // A fault kept in a task does not go to the unhandled-error handler by itself, not even for
    // tasks read through Result.
    EXPECT_TRUE(unhandled.empty());
}

// The first completion wins, whether it is a value or an error. A later Try call returns false, a
// later Set call throws, and neither changes what is stored.
TEST_F(TaskTest, CompletionSourceCompletesOnlyOnce) {
    struct Case {
        const char* name;
        bool firstIsResult;
        bool secondIsResult;
    };
    for (const Case& c : {Case{"result then result", true, true}, Case{"result then error", true, false},
                          Case{"error then result", false, true}, Case{"error then error", false, false}}) {
        SCOPED_TRACE(c.name);
        CompletionSource<int> source;
        // Chooses between the throwing and the Try form. The Set calls give no value to return, so
        // the comma expression supplies true after a Set call that did not throw.
        auto complete = [&source](bool result, int value, bool checked) {
            if (result) return checked ? (source.SetResult(value), true) : source.TrySetResult(value);
            auto error = std::make_exception_ptr(std::runtime_error(std::to_string(value)));
            return checked ? (source.SetException(error), true) : source.TrySetException(error);
        };
        EXPECT_TRUE(complete(c.firstIsResult, 1, false));
        EXPECT_FALSE(complete(c.secondIsResult, 2, false));
        EXPECT_THROW(complete(c.secondIsResult, 3, true), std::logic_error);

        auto task = source.Task();
        if (c.firstIsResult) {
            EXPECT_EQ(task.Result(), 1);
        } else {
            ASSERT_TRUE(task.IsFaulted());
            // The text is the number passed to the first attempt; "2" or "3" would mean that a
            // later attempt had replaced the error.
            EXPECT_EQ(Message(task.Exception()), "1");
        }
    }
    CompletionSource<void> none;
    EXPECT_THROW(none.SetException(nullptr), std::invalid_argument);
    // The refused null exception has not used up the source: its task is still pending.
    EXPECT_FALSE(none.Task().IsCompleted());
}

// A default-constructed Task refers to no operation. Asking it for its state throws directly,
// whereas awaiting it throws inside the coroutine body and so ends up as a fault of the awaiting
// task.
TEST_F(TaskTest, EmptyHandleIsAProgrammingError) {
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.IsCompleted(), std::logic_error);
    auto awaitEmpty = [](Task<int> task) -> Task<int> { co_return co_await task; };
    auto result = awaitEmpty(empty);
    ASSERT_TRUE(result.IsFaulted());
    EXPECT_THROW(result.Result(), std::logic_error);
}

TEST_F(TaskTest, CompletionOnAnotherThreadResumesOnTheMainThreadAtTheNextPump) {
    CompletionSource<int> source;
    std::thread::id resumedOn;
    auto awaiter = [&resumedOn](Task<int> task) -> Task<int> {
        const int value = co_await task;
        resumedOn = std::this_thread::get_id();
        co_return value;
    };
    auto task = awaiter(source.Task());

    std::thread worker([&source] { source.SetResult(7); });
    // Joining first makes the next checks certain: the completion has happened, and this thread
    // has not pumped yet.
    worker.join();
    // The source has finished, its awaiter has not yet resumed.
    EXPECT_TRUE(source.Task().IsCompleted());
    // The resumption has been queued for the main thread, as a coroutine must not continue on the
    // worker.
    EXPECT_FALSE(task.IsCompleted());

    Pump();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// Completions from four threads arrive at the scheduler together. One pump afterwards has to
// resume the 64 awaiters, with none lost and none resumed twice.
TEST_F(TaskTest, ManyThreadsCompletingAtOnceResumeEveryAwaiterOnce) {
    constexpr int kSources = 64;
    std::vector<CompletionSource<int>> sources(kSources);
    int resumed = 0;
    auto awaiter = [&resumed](Task<int> task) -> Task<void> {
        co_await task;
        // A plain int is enough because of that, although the sources are completed on the
        // workers.
        ++resumed;  // only the main thread touches this
    };
    std::vector<Task<void>> waiting;
    for (auto& source : sources) waiting.push_back(awaiter(source.Task()));

    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&sources, w] {
            // Splits the sources by stride, so no source is completed twice: worker 1 takes 1, 5,
            // 9 and so on up to 61, 16 in all.
            for (int i = w; i < kSources; i += 4) sources[i].SetResult(i);
        });
    for (auto& worker : workers) worker.join();
    Pump();
    EXPECT_EQ(resumed, kSources);
}

TEST_F(TaskTest, WhenAllGathersResultsInOrderAndReportsTheFirstFault) {
    CompletionSource<int> a, b, c;
    auto all = WhenAll({a.Task(), b.Task(), c.Task()});
    // Completed in the order c, a, b on purpose, to show that the results follow the argument
    // order and not the order of completion.
    c.SetResult(3);
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(2);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // With nothing to wait for, the combined task is finished from the start.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());

    // A fault does not finish the whole before the others have finished; the first fault in order wins.
    CompletionSource<void> x, y, z;
    auto faulty = WhenAll({x.Task(), y.Task(), z.Task()});
    z.SetException(std::make_exception_ptr(std::runtime_error("z")));
    EXPECT_FALSE(faulty.IsCompleted());
    y.SetException(std::make_exception_ptr(std::runtime_error("y")));
    EXPECT_FALSE(faulty.IsCompleted());
    x.SetResult();
    ASSERT_TRUE(faulty.IsFaulted());
    // z failed earlier in time, but y stands before it in the list, and position decides.
    EXPECT_EQ(Message(faulty.Exception()), "y");

    // An empty handle in the list is refused by the call itself, not through a faulted task.
    EXPECT_THROW(WhenAll(std::vector<Task<int>>{Task<int>{}}), std::invalid_argument);
}

TEST_F(TaskTest, AnyTaskCanBeViewedAsAPlainTask) {
    CompletionSource<std::string> text;
    CompletionSource<int> number;
    Task<void> plainText = text.Task();
    // Two separate conversions compare equal, so a view refers to the same underlying task and is
    // not a new one.
    EXPECT_TRUE(plainText == Task<void>(text.Task()));
    // The untyped view lets tasks with different result types go into one WhenAll.
    auto both = WhenAll(std::vector<Task<void>>{text.Task(), number.Task()});
    text.SetResult("done");
    EXPECT_TRUE(plainText.IsCompletedSuccessfully());
    EXPECT_FALSE(both.IsCompleted());
    number.SetException(std::make_exception_ptr(std::runtime_error("number")));
    ASSERT_TRUE(both.IsFaulted());
    EXPECT_EQ(Message(both.Exception()), "number");
    // The fault also comes through the view, although the view has no value to give.
    EXPECT_THROW(Task<void>(number.Task()).Result(), std::runtime_error);
}

// A pump runs the items that were queued when it began. The first item posts another while it
// runs, and that one waits for the second pump, so an item that keeps posting itself cannot hold
// up a pump forever.
TEST_F(TaskTest, PostedItemsRunInOrderAndWhatTheyPostWaitsForTheNextPump) {
    std::vector<int> ran;
    auto& scheduler = Scheduler::Main();
    scheduler.Post([&] {
        ran.push_back(1);
        scheduler.Post([&] { ran.push_back(3); });
    });
    // The error is reported and the pump goes on, which is why 2 still appears in the first pump.
    scheduler.Post([&] { throw std::runtime_error("posted"); });
    scheduler.Post([&] { ran.push_back(2); });
    Pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(Message(unhandled[0]), "posted");
    Pump();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Pump throws directly on the worker. Yield throws inside a coroutine body, so the worker gets a
// faulted task instead of an exception.
TEST_F(TaskTest, MainThreadOnlyOperationsRefuseOtherThreads) {
    auto& scheduler = Scheduler::Main();
    bool pumpRefused = false;
    Task<void> yielded;
    std::thread worker([&] {
        try {
            scheduler.Pump();
        } catch (const std::logic_error&) {
            pumpRefused = true;
        }
        EXPECT_FALSE(scheduler.IsMainThread());
        yielded = []() -> Task<void> { co_await Yield(); }();
    });
    // Must come before the checks: pumpRefused and yielded are written by the worker without a
    // lock, and the join makes them readable here.
    worker.join();
    EXPECT_TRUE(scheduler.IsMainThread());
    EXPECT_TRUE(pumpRefused);
    ASSERT_TRUE(yielded.IsFaulted());
    EXPECT_THROW(yielded.Result(), std::logic_error);
}
