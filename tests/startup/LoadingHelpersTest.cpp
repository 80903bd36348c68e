// The task wait object of the routines and the loading-step tracking.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartupFixture.hpp"
#include "async/CompletionSource.hpp"
#include "model/Contexts.hpp"
#include "services/locale/LocaleService.hpp"
#include "startup/loaders/LocaleServiceLoader.hpp"
#include "startup/AppTrackingExtension.hpp"
#include "startup/TaskYieldInstruction.hpp"

namespace corvane::startup_test {
namespace {

// Checks three small helpers of the loading steps: the region callback of the locale step, the
// object that lets a routine wait for a task, and the tracking of step times. The tests drive them
// by hand, finishing tasks through completion sources so that the state before and after
// completion can both be seen.
class LoadingHelpersTest : public StartupTest {};

// The region the analytics and ads steps read: the locale service's, whenever they ask, and empty while it is
// unknown or the step has not run.
TEST_F(LoadingHelpersTest, TheLocaleStepsRegionIsReadAtEachCall) {
    LocaleServiceLoader loader(Contexts::sharedInstance());
    // Taken before Service is set, so the callback has to look at the loader on each call; a
    // region copied here would stay empty.
    const std::function<std::string()> region = loader.RegionSource();
    EXPECT_EQ(region(), "");
    LocaleService locale(nullptr, nullptr);
    loader.Service = &locale;
    EXPECT_EQ(region(), "");
    locale.Region(std::string("DE"));
    EXPECT_EQ(region(), "DE");
    locale.Region(std::string("FR"));
    EXPECT_EQ(region(), "FR");
}

TEST_F(LoadingHelpersTest, TaskYieldInstructionWaitsAndRaisesTheTasksError) {
    async::CompletionSource<void> running;
    TaskYieldInstruction waiting(running.Task(), "load");
    EXPECT_TRUE(waiting.keepWaiting());
    running.TrySetResult();
    EXPECT_FALSE(waiting.keepWaiting());

    async::CompletionSource<void> failing;
    // The wrapper is made while the task is still pending, so the error must be found at the time
    // of asking.
    TaskYieldInstruction failed = ToYieldInstruction(failing.Task(), "load");
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("asset missing")));
    EXPECT_THROW(failed.keepWaiting(), std::runtime_error);

    try {
        TaskYieldInstruction(async::Task<void>(), "splash");
        FAIL() << "an empty task was accepted";
    } catch (const std::invalid_argument& error) {
        // rfind with position 0 matches only at the start, so this is a prefix check; the rest of
        // the message is left open.
        EXPECT_EQ(std::string(error.what()).rfind("NullException for coroutine splash", 0), 0u) << error.what();
    }
    // std::invalid_argument derives from std::logic_error, so the exception the constructor throws
    // satisfies this too.
    EXPECT_THROW(ToYieldInstruction(async::Task<void>(), "splash"), std::logic_error);
}

TEST_F(LoadingHelpersTest, TaskYieldInstructionAsARoutineStepFailsWithTheTask) {
    async::CompletionSource<void> failing;
    // The instruction is a temporary that is gone after this statement, so the running step cannot
    // depend on it staying alive.
    async::Task<void> step = TaskYieldInstruction(failing.Task(), "load").Wait();
    Frames();
    EXPECT_FALSE(step.IsCompleted());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("asset missing")));
    Frames();
    ASSERT_TRUE(step.IsFaulted());
    EXPECT_THROW(step.Result(), std::runtime_error);
}

TEST_F(LoadingHelpersTest, StepsBeforeTheTrackingAreSentFirstWithTheirOwnTimes) {
    AppTrackingExtension::StartLoadingTime();
    AppTrackingExtension::TrackLoadingStep("a", 5);
    AppTrackingExtension::ExecuteAndTrack([] {}, "b");
    const int value = AppTrackingExtension::ExecuteAndTrack([] { return 7; }, "c");
    EXPECT_EQ(value, 7);
    ASSERT_EQ(AppTrackingExtension::CachedEntries().size(), 3u);
    // Copied because the cache is empty once its entries have been sent.
    const std::vector<TrackingEntry> cached(AppTrackingExtension::CachedEntries().begin(),
                                            AppTrackingExtension::CachedEntries().end());

    std::vector<TrackingEntry> sent;
    AppTrackingExtension::SetTracking([&](const TrackingEntry& entry) { sent.push_back(entry); });
    async::CompletionSource<void> step;
    AppTrackingExtension::AsyncExecuteAndTrack([&] { return step.Task(); }, "d");
    // Setting the tracking sends nothing by itself; the three cached entries also wait until "d"
    // is reported.
    EXPECT_TRUE(sent.empty());  // reported when the task ends
    // A step that fails is reported like one that succeeds.
    step.TrySetException(std::make_exception_ptr(std::runtime_error("failed")));

    ASSERT_EQ(sent.size(), 4u);
    // Whole entries are compared, so sending must not give the cached ones new times.
    EXPECT_EQ(sent[0], cached[0]);
    EXPECT_EQ(sent[1], cached[1]);
    EXPECT_EQ(sent[2], cached[2]);
    EXPECT_EQ(sent[0].EntryName, "a");
    EXPECT_EQ(sent[0].Duration, 5);
    EXPECT_EQ(sent[3].EntryName, "d");
    EXPECT_TRUE(AppTrackingExtension::CachedEntries().empty());
    EXPECT_EQ(sent[0].ToString().rfind("TrackingEntry { EntryName = a, TotalTime = ", 0), 0u);
}

}  // namespace
}  // namespace corvane::startup_test
