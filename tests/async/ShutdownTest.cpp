/*
 * Checks that Shutdown destroys coroutine frames still waiting, drops posted work, and leaves the
 * scheduler usable. A shared_ptr held by suspended frames serves as the probe: its use count falls
 * back to 1 once the frames are gone. Completing a source afterwards must resume nothing. Shutdown
 * and Pump are also tried from inside a running pump, where they are refused with an error.
 */
#include "AsyncFixture.hpp"
#include "async/Async.hpp"

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace async;

namespace {

using ShutdownTest = asynctest::AsyncTest;

// Holds a resource in its frame while it waits, to show that the frame is really destroyed.
Task<int> Holding(std::shared_ptr<int> resource, Task<int> gate) {
    // Lives across the co_await below, so it sits in the frame and is freed by Shutdown destroying
    // that frame.
    auto local = std::make_unique<std::vector<int>>(1000, *resource);
    co_return co_await gate + static_cast<int>(local->size());
}

// Awaits a second coroutine, so two linked frames hold the resource and both must be destroyed.
Task<int> Outer(std::shared_ptr<int> resource, Task<int> gate) { co_return co_await Holding(resource, gate) + 1; }

}  // namespace

TEST_F(ShutdownTest, TasksPendingForeverAreDestroyedAndALaterCompletionResumesNothing) {
    auto resource = std::make_shared<int>(5);
    CompletionSource<int> never;
    auto outer = Outer(resource, never.Task());
    // The closure is a temporary that dies after this statement. It captures nothing, so the
    // suspended coroutine does not depend on it.
    auto yielding = []() -> Task<void> {
        for (;;) co_await Yield();
    }();
    auto waiting = WaitUntil([] { return false; });
    auto delayed = Delay(1e9);
    // Waits on the same source as Holding, so one task has two suspended waiters at the shutdown.
    FireAndForget(never.Task());
    CompletionSource<void> completedLater;
    auto second = [](Task<void> gate) -> Task<void> { co_await gate; }(completedLater.Task());
    Pump(2);

    auto& scheduler = Scheduler::Main();
    EXPECT_EQ(scheduler.SuspendedFrameCount(), 7u);  // two chained, three waits, the detached sink, one waiter
    EXPECT_GT(resource.use_count(), 1);

    scheduler.Shutdown();
    EXPECT_EQ(scheduler.SuspendedFrameCount(), 0u);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    // The remaining reference is the test's own.
    EXPECT_EQ(resource.use_count(), 1);  // frame locals and parameters released
    for (const auto& task : {yielding, waiting, delayed}) EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(outer.IsCompleted());

    // Completing the sources now must not touch the destroyed frames (the sanitizer would see it).
    never.SetResult(1);
    std::thread worker([&] { completedLater.SetResult(); });
    worker.join();
    // Moves the clock well on, so that a timer left behind by the delay would have its chance to
    // fire in the pumps below.
    now = 2e9;
    Pump(2);
    EXPECT_FALSE(outer.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ShutdownTest, PostedItemsAreDroppedAndTheSchedulerWorksAfterwards) {
    int ran = 0;
    Scheduler::Main().Post([&] { ++ran; });
    Scheduler::Main().Shutdown();
    Pump();
    EXPECT_EQ(ran, 0);

    auto task = WaitForFrame(0);
    Pump();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// The refusal is an exception thrown inside a posted item, which the pump passes to the
// unhandled-error handler. The pump then goes on, so the second item runs and is refused as well.
TEST_F(ShutdownTest, ShutdownOrPumpFromInsidePumpIsRefused) {
    std::vector<std::string> errors;
    Scheduler::Main().SetUnhandledErrorHandler([&](std::exception_ptr error) { errors.push_back(Message(error)); });
    Scheduler::Main().Post([] { Scheduler::Main().Shutdown(); });
    Scheduler::Main().Post([] { Scheduler::Main().Pump(); });
    Pump();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Shutdown"), std::string::npos);
    EXPECT_NE(errors[1].find("re-entrant"), std::string::npos);
}
