/*
 * Checks what happens to the error of a task that nobody awaits. FireAndForget attaches to the
 * task and returns; when the task fails, the error goes to an optional handler and, if asked for,
 * on to the scheduler's unhandled-error handler. A second form takes an exception type, a recovery
 * function and a filter. Most tests fail a CompletionSource on the main thread, where the
 * reporting happens inside SetException and can be checked on the next line. Failure on a worker
 * thread needs a pump before it is reported.
 */
#include "AsyncFixture.hpp"
#include "async/Async.hpp"

#include <stdexcept>
#include <string>
#include <vector>

using namespace async;

namespace {

using FireAndForgetTest = asynctest::AsyncTest;

std::exception_ptr Error(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

}  // namespace

// Runs the four combinations of handler and rethrow flag. Both targets write to one list, which
// shows that the handler comes before the unhandled report.
TEST_F(FireAndForgetTest, HandlerFirstThenReportedAsUnhandledWhenRethrowing) {
    struct Case {
        const char* name;
        bool withHandler;
        bool rethrow;
        std::vector<std::string> expected;  // what happens after the failure, in order
    };
    const std::vector<Case> cases = {
        {"handler and rethrow", true, true, {"handler: bad", "unhandled: bad"}},
        {"rethrow only", false, true, {"unhandled: bad"}},
        {"handler only", true, false, {"handler: bad"}},
        {"neither: dropped", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> events;
        // Replaces the fixture's handler for this case, so nothing lands in unhandled here.
        Scheduler::Main().SetUnhandledErrorHandler(
            [&](std::exception_ptr error) { events.push_back("unhandled: " + Message(error)); });
        // Left empty when the case has no handler; FireAndForget accepts an empty function and
        // skips it.
        std::function<void(std::exception_ptr)> handler;
        if (c.withHandler) handler = [&](std::exception_ptr error) { events.push_back("handler: " + Message(error)); };

        CompletionSource<int> source;
        FireAndForget(source.Task(), handler, c.rethrow);
        EXPECT_TRUE(events.empty());  // returned without waiting
        EXPECT_NO_THROW(source.SetException(Error("bad")));
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(FireAndForgetTest, AlreadyFinishedTaskReportsInsideTheCallAndNeverThrowsToTheCaller) {
    int handled = 0;
    // The task has failed before the call, so the handler and the report both run before
    // FireAndForget returns. The error still does not reach the caller, even with the rethrow flag
    // set.
    EXPECT_NO_THROW(FireAndForget(
        Task<void>::FromException(Error("done already")), [&](std::exception_ptr) { ++handled; }, true));
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(Message(unhandled[0]), "done already");

    // Success, finished or not, reports nothing.
    FireAndForget(Task<int>::FromResult(1));
    CompletionSource<void> later;
    FireAndForget(later.Task());
    later.SetResult();
    // Still the one report from the failed task above: neither success added another.
    EXPECT_EQ(unhandled.size(), 1u);
    EXPECT_EQ(Scheduler::Main().SuspendedFrameCount(), 0u);
}

TEST_F(FireAndForgetTest, FailureOnAnotherThreadIsReportedOnTheMainThread) {
    CompletionSource<void> source;
    std::thread::id reportedOn;
    Scheduler::Main().SetUnhandledErrorHandler([&](std::exception_ptr) { reportedOn = std::this_thread::get_id(); });
    FireAndForget(source.Task());
    std::thread worker([&] { source.SetException(Error("worker")); });
    worker.join();
    // A default-constructed id stands for no thread, so this shows that nothing was reported
    // before the pump.
    EXPECT_EQ(reportedOn, std::thread::id{});
    Pump();
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
}

// An exception from the handler does not replace the task's own error. With rethrow set both are
// reported, the handler's first.
TEST_F(FireAndForgetTest, HandlerThatThrowsIsReportedTooAndTheOriginalStillFollows) {
    FireAndForget(
        Task<void>::FromException(Error("original")), [](std::exception_ptr) { throw std::logic_error("handler"); },
        true);
    ASSERT_EQ(unhandled.size(), 2u);
    EXPECT_EQ(Message(unhandled[0]), "handler");
    EXPECT_EQ(Message(unhandled[1]), "original");
}

// The filter sees each error first, and returning true drops it. Otherwise an error of the given
// type, or derived from it, goes to the recovery function, and others are reported as unhandled.
TEST_F(FireAndForgetTest, RecoveringFormFiltersRecoversOrReports) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        bool filterDrops;
        bool recoveryThrows;
        int recovered;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"filtered out", std::make_exception_ptr(std::out_of_range("range")), true, false, 0, {}},
        {"matching type recovered", std::make_exception_ptr(std::logic_error("logic")), false, false, 1, {}},
        {"derived of the type recovered", std::make_exception_ptr(std::out_of_range("range")), false, false, 1, {}},
        {"other type reported", std::make_exception_ptr(std::runtime_error("other")), false, false, 0, {"other"}},
        {"recovery error reported", std::make_exception_ptr(std::out_of_range("range")), false, true, 1, {"recovery"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture collects errors for the whole test, so each case has to start from an empty
        // list.
        unhandled.clear();
        int recovered = 0;
        int filtered = 0;
        CompletionSource<void> source;
        FireAndForget<std::logic_error>(
            source.Task(),
            [&](const std::logic_error&) {
                // Counted before the throw, so the case with a failing recovery still expects 1.
                // Its report holds "recovery" alone, not the original "range".
                ++recovered;
                if (c.recoveryThrows) throw std::runtime_error("recovery");
            },
            [&](std::exception_ptr) {
                ++filtered;
                return c.filterDrops;
            });
        source.SetException(c.error);
        // Holds for the runtime_error case too: the filter is asked even when the type does not
        // match the recovery function.
        EXPECT_EQ(filtered, 1);
        EXPECT_EQ(recovered, c.recovered);
        std::vector<std::string> reported;
        for (const auto& error : unhandled) reported.push_back(Message(error));
        EXPECT_EQ(reported, c.reported);
    }
}
