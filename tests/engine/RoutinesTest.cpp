/*
 * Steps coroutine waits by hand through the frame host, so each test decides exactly how many
 * frames pass before it looks at the result. The helper coroutines report through pointers to the
 * test's local variables, which must therefore outlive the routine.
 */
#include <stdexcept>

#include "EngineFixture.hpp"
#include "async/CompletionSource.hpp"
#include "engine/FrameHost.hpp"
#include "engine/Routines.hpp"

using namespace engine;

class RoutinesTest : public EngineTest {
protected:
    FrameHost& host = FrameHost::Instance();
};

namespace {

async::Task<void> waitScaled(double seconds, int* done) {
    co_await Routines::WaitForSeconds(seconds);
    *done = Time::frameCount();
}

async::Task<void> waitFrames(int* frames) {
    co_await Routines::NextFrame();
    *frames = Time::frameCount();
}

async::Task<void> waitFor(async::Task<int> task, int* seen) {
    co_await Routines::WaitForTask(task);
    *seen = task.Result();
}

}  // namespace

TEST_F(RoutinesTest, WaitForSecondsFollowsScaledTime) {
    Time::SetTimeScale(0.5f);
    int doneAt = 0;
    auto routine = waitScaled(1.0, &doneAt);
    // A 1 s wait needs four such frames: after three only 0.75 s have passed and doneAt is still
    // 0, and the fourth reaches 1.0.
    host.SetStepSeconds(0.5);  // 0.25 s of game time per frame
    host.StepFrames(3);
    EXPECT_EQ(doneAt, 0);
    host.Step();
    EXPECT_EQ(doneAt, 4);
    EXPECT_TRUE(routine.IsCompletedSuccessfully());
}

TEST_F(RoutinesTest, NextFrameResumesInTheFollowingFrame) {
    int frames = 0;
    auto routine = waitFrames(&frames);
    EXPECT_FALSE(routine.IsCompleted());
    host.Step();
    EXPECT_EQ(frames, 1);
}

TEST_F(RoutinesTest, WaitForTaskPollsEachFrameAndPassesFailuresOn) {
    async::CompletionSource<int> source;
    int seen = 0;
    auto task = source.Task();
    auto routine = waitFor(task, &seen);
    host.StepFrames(2);
    EXPECT_FALSE(routine.IsCompleted());
    // Setting the result does not finish the waiting routine by itself; the next step lets it see
    // the completed task.
    source.SetResult(7);
    host.Step();
    EXPECT_EQ(seen, 7);

    async::CompletionSource<int> failing;
    auto failingTask = failing.Task();
    // The test keeps no handle to this routine, so its failure becomes visible only as the
    // exception's text on the Exception channel.
    Routines::Start(waitFor(failingTask, &seen));
    failing.SetException(std::make_exception_ptr(std::runtime_error("request failed")));
    host.Step();
    EXPECT_EQ(Console::Captured(LogChannel::Exception), (std::vector<std::string>{"request failed"}));
}

TEST_F(RoutinesTest, WaitWhileEndsWhenThePredicateTurnsFalse) {
    bool busy = true;
    // The predicate reads busy by reference, so changing the variable below affects the wait
    // already running.
    auto routine = Routines::WaitWhile([&] { return busy; });
    host.Step();
    EXPECT_FALSE(routine.IsCompleted());
    busy = false;
    host.Step();
    EXPECT_TRUE(routine.IsCompleted());
}
