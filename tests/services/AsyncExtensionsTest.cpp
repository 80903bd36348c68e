/*
 * Checks frame waits and fire-and-forget tasks by running the main Scheduler by hand, one Pump
 * standing for one frame. The fixture's handler collects the text of errors that reach the
 * scheduler unhandled, so a test can tell an error that was reported from one that was handled or
 * dropped. That list is read after a Pump, which gives pending reports the chance to arrive.
 */
#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "async/CompletionSource.hpp"
#include "async/Scheduler.hpp"
#include "engine/StaticReset.hpp"
#include "services/extensions/AsyncExtensions.hpp"

namespace corvane {
namespace {

class AsyncExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        async::Scheduler::Main().Reset();
        // An exception_ptr can be looked into only by rethrowing it. The handler captures the
        // fixture, so TearDown resets the scheduler while the fixture still exists.
        async::Scheduler::Main().SetUnhandledErrorHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                unhandled.push_back(e.what());
            }
        });
    }
    void TearDown() override { async::Scheduler::Main().Reset(); }

    std::vector<std::string> unhandled;
};

TEST_F(AsyncExtensionsTest, WaitForFrameCompletesAfterCountPlusOneFrames) {
    const int counts[] = {2, 0, -3};
    for (int count : counts) {
        async::Task<void> wait = AsyncExtensions::WaitForFrame(count);
        // Negative counts behave like 0: 2 gives 3 frames, while 0 and -3 give 1, and then the
        // loop below does not run at all.
        const int expectedFrames = (count > 0 ? count : 0) + 1;
        for (int frame = 1; frame < expectedFrames; ++frame) {
            async::Scheduler::Main().Pump();
            EXPECT_FALSE(wait.IsCompleted()) << "count " << count << " frame " << frame;
        }
        async::Scheduler::Main().Pump();
        EXPECT_TRUE(wait.IsCompleted()) << "count " << count;
    }
}

TEST_F(AsyncExtensionsTest, FireAndForgetCallsTheHandlerOnceThenReportsUnhandled) {
    async::CompletionSource<int> source;
    int handled = 0;
    AsyncExtensions::FireAndForget(
        source.Task(), [&](std::exception_ptr) { ++handled; }, true);
    EXPECT_EQ(handled, 0);
    source.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    async::Scheduler::Main().Pump();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(unhandled, std::vector<std::string>{"boom"});

    // Without rethrow the error is dropped after the handler; an already failed task never reaches the caller.
    AsyncExtensions::FireAndForget(
        async::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("quiet"))),
        [&](std::exception_ptr) { ++handled; }, false);
    // No Pump has run since the call, so for a task that has already failed the handler runs
    // inside FireAndForget itself.
    EXPECT_EQ(handled, 2);
    EXPECT_NO_THROW(AsyncExtensions::FireAndForget(
        async::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("late")))));
    async::Scheduler::Main().Pump();
    EXPECT_EQ(unhandled, (std::vector<std::string>{"boom", "late"}));
}

TEST_F(AsyncExtensionsTest, RecoveringFormFiltersThenRecoversOnlyItsType) {
    std::vector<std::string> recovered;
    auto recover = [&](const std::invalid_argument& e) { recovered.push_back(e.what()); };
    // The predicate answers whether to drop the error: false lets it go on to recovery, true
    // discards it without a report.
    auto keepAll = [](std::exception_ptr) { return false; };
    auto dropAll = [](std::exception_ptr) { return true; };
    // The error keeps its own type here. make_exception_ptr stores the static type, so a
    // base-class parameter would slice it and the typed recovery would no longer match.
    auto failWith = [](auto error) { return async::Task<void>::FromException(std::make_exception_ptr(error)); };

    AsyncExtensions::FireAndForget<std::invalid_argument>(failWith(std::invalid_argument("bad")), recover, keepAll);
    AsyncExtensions::FireAndForget<std::invalid_argument>(failWith(std::invalid_argument("dropped")), recover, dropAll);
    AsyncExtensions::FireAndForget<std::invalid_argument>(failWith(std::runtime_error("other")), recover, keepAll);
    async::Scheduler::Main().Pump();
    EXPECT_EQ(recovered, std::vector<std::string>{"bad"});
    EXPECT_EQ(unhandled, std::vector<std::string>{"other"});
}

}  // namespace
}  // namespace corvane
