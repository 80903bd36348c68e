/*
 * Checks the frame loop: the order of work within a frame, pausing, the clocks, hooks, quitting,
 * and what happens when a callback throws. The tests hang lambdas and a recording behaviour on the
 * single host, step frames, and then read a log of names or the captured exceptions. Hooks and
 * handlers hold references to locals of a test, so they must be gone before the next one steps the
 * host, which rests on the fixture's clean start. Frames last as long as the test says, except
 * where the real clock is chosen.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "async/Scheduler.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    explicit Recorder(Log* log, std::string tag = "update") : log_(log), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Update() override {
        log_->push_back(tag_);
        // Called after the tag is logged, so an update that throws or destroys its own object has
        // already left its entry.
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { log_->push_back("destroy"); }
    void OnApplicationPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log_->push_back("quit"); }

private:
    // Borrowed, not owned: the log must outlive the object, since OnDestroy writes to it too.
    Log* log_;
    std::string tag_;
};

}  // namespace

class FrameHostTest : public EngineTest {
protected:
    FrameHost& host = FrameHost::Instance();
    Log log;
};

TEST_F(FrameHostTest, RunsTheStepsOfAFrameInOrder) {
    host.AddInputHook([&] { log.push_back("input"); });
    host.AddTweenHook([&](float, float) { log.push_back("tweens"); });
    host.AddRenderHook([&] { log.push_back("render"); });
    auto* object = GameObject::Create("probe");
    auto& recorder = object->AddComponent<Recorder>(&log);
    // Destroyed at the end of this frame: after the tweens, before rendering.
    recorder.onUpdate = [&] { Object::Destroy(object); };
    // Posted after the hooks and the behaviour were set up, yet it runs second: its place in the
    // frame decides, not the order of registration.
    async::Scheduler::Main().Post([&] { log.push_back("posted"); });

    host.Step();

    EXPECT_EQ(log, (Log{"input", "posted", "update", "tweens", "destroy", "render"}));
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(FrameHostTest, ItemsPostedDuringAPumpRunInTheNextFrame) {
    async::Scheduler::Main().Post([&] {
        log.push_back("first");
        // Posted while the queue is being emptied. Running it in the same pump would let an item
        // that keeps posting itself hold up the frame for good.
        async::Scheduler::Main().Post([&] { log.push_back("second"); });
    });
    host.Step();
    EXPECT_EQ(log, (Log{"first"}));
    host.Step();
    EXPECT_EQ(log, (Log{"first", "second"}));
}

TEST_F(FrameHostTest, APausedHostRunsNoFrameUnlessOneIsStepped) {
    int frames = 0;
    host.AddInputHook([&] { ++frames; });
    auto* object = GameObject::Create("probe");
    object->AddComponent<Recorder>(&log);

    host.SetPaused(true);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_FALSE(host.Tick());
    // Run returns the number of frames that really ran, which is none while paused.
    EXPECT_EQ(host.Run(5), 0);
    EXPECT_EQ(frames, 0);

    host.Step();  // a test may still step one frame explicitly
    EXPECT_EQ(frames, 1);

    host.SetPaused(false);
    EXPECT_TRUE(host.Tick());
    EXPECT_EQ(host.Run(3), 3);
    // One explicit step, one tick and three frames from Run make 5.
    EXPECT_EQ(frames, 5);
    // The behaviour heard the pause and the resume once each (setting the same state again is no change).
    host.SetPaused(false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "pause"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "resume"), 1);
}

TEST_F(FrameHostTest, PauseReachesBehavioursThenHandlers) {
    GameObject::Create("probe")->AddComponent<Recorder>(&log);
    auto id =
        Application::AddPauseChangedHandler([&](bool p) { log.push_back(p ? "handler pause" : "handler resume"); });
    host.SetPaused(true);
    host.SetPaused(false);
    Application::RemovePauseChangedHandler(id);
    // The handler is gone by now, so this pause adds just the behaviour's entry at the end of the
    // log.
    host.SetPaused(true);
    EXPECT_EQ(log, (Log{"pause", "handler pause", "resume", "handler resume", "pause"}));
}

TEST_F(FrameHostTest, AnExceptionInAFrameIsLoggedAndTheNextFrameRuns) {
    int updates = 0;
    auto& recorder = GameObject::Create("thrower")->AddComponent<Recorder>(&log);
    recorder.onUpdate = [&] {
        // Fails in the first frame only, while the tween hook below fails in each frame and the
        // posted item runs once. That gives the counts of 1, 2 and 1.
        if (++updates == 1) throw std::runtime_error("update failed");
    };
    int rendered = 0;
    host.AddRenderHook([&] { ++rendered; });
    host.AddTweenHook([](float, float) { throw std::runtime_error("tween failed"); });
    async::Scheduler::Main().Post([] { throw std::runtime_error("posted failed"); });

    host.Step();
    // The second step shows that a failing frame leaves the host able to run another.
    host.Step();

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(rendered, 2);  // the rest of the frame ran each time
    auto errors = Console::Captured(LogChannel::Exception);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "update failed"), 1);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "tween failed"), 2);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "posted failed"), 1);
}

TEST_F(FrameHostTest, UnhandledAsyncErrorsGoToTheExceptionChannel) {
    // Hands the error over as the scheduler would for a task whose failure nobody took; its text
    // ends up on the exception channel.
    async::Scheduler::Main().ReportUnhandled(std::make_exception_ptr(std::runtime_error("lost task")));
    EXPECT_EQ(Console::Captured(LogChannel::Exception), (std::vector<std::string>{"lost task"}));
}

TEST_F(FrameHostTest, SteppedClockDrivesTimeAndTheSchedulerClock) {
    // The scale touches deltaTime and time only: a step of 0.2 s counts 0.1 s there and the full
    // 0.2 s on the unscaled clock.
    Time::SetTimeScale(0.5f);
    host.Step(0.2);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    host.Step(1.0);  // stepped frames are not clamped to the maximum delta
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.2);
    // 0.1 + 0.5 = 0.6 scaled, against 0.2 + 1.0 = 1.2 unscaled.
    EXPECT_DOUBLE_EQ(Time::time(), 0.6);
    EXPECT_EQ(Time::frameCount(), 2);

    host.AdvanceClock(3.0);  // moves the unscaled clock for timers, without a frame
    // 1.2 + 3.0 = 4.2, and the frame count below stays at 2.
    EXPECT_DOUBLE_EQ(async::Scheduler::Main().UnscaledNow(), 4.2);
    EXPECT_EQ(Time::frameCount(), 2);
    // Neither the clock nor the scale may go below zero, as time would then run backwards.
    EXPECT_THROW(host.AdvanceClock(-1.0), std::invalid_argument);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
}

TEST_F(FrameHostTest, HooksMayRemoveThemselvesAndAddedOnesWaitForTheNextFrame) {
    int once = 0, later = 0;
    // Declared before the hook is added, because the lambda reads it by reference and the value is
    // known only after the call returns.
    std::size_t id = 0;
    id = host.AddRenderHook([&] {
        ++once;
        host.RemoveHook(id);
        // Added while the render hooks are being run. It must not be called in this same frame, so
        // later is still 0 after the first step.
        host.AddRenderHook([&] { ++later; });
    });
    host.Step();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(later, 0);
    host.Step();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(FrameHostTest, SteppingFromInsideAFrameIsRefused) {
    // The inner step throws, and the host logs that like any other failure of a hook: one
    // exception, and one frame counted.
    host.AddRenderHook([&] { host.Step(); });
    host.Step();
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Console::Captured(LogChannel::Exception).size(), 1u);
}

TEST_F(FrameHostTest, QuitAsksFirstThenTellsBehavioursAndHandlers) {
    GameObject::Create("probe")->AddComponent<Recorder>(&log);
    // Read by reference, so changing it later changes the handler's answer.
    bool allow = false;
    Application::AddWantsToQuitHandler([&] { return allow; });
    Application::AddQuittingHandler([&] { log.push_back("quitting"); });

    // A refused request tells nobody: the log holds a single "quit" at the end, from the request
    // that was allowed.
    EXPECT_FALSE(host.RequestQuit());
    EXPECT_FALSE(host.HasQuit());
    allow = true;
    Application::Quit();  // honoured at the end of the next frame
    host.Step();
    EXPECT_TRUE(host.HasQuit());
    // After quitting, Run starts no more frames.
    EXPECT_EQ(host.Run(10), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "quit"), 1);
    EXPECT_EQ(log.back(), "quitting");
}

TEST_F(FrameHostTest, LowMemoryAndFocusReachTheirHandlers) {
    int lowMemory = 0;
    std::vector<bool> focus;
    // Added first on purpose of order: the handler after it is reached only if the failure is
    // caught for each handler separately.
    Application::AddLowMemoryHandler([] { throw std::runtime_error("handler failed"); });
    auto id = Application::AddLowMemoryHandler([&] { ++lowMemory; });  // still called after a failing one
    Application::AddFocusChangedHandler([&](bool f) { focus.push_back(f); });
    host.LowMemory();
    Application::RemoveLowMemoryHandler(id);
    // Only the failing handler is left, so the count stays at 1 while the exceptions rise to 2.
    host.LowMemory();
    host.SetFocus(false);
    // The same state again is no change and is not reported, so focus holds two entries and not
    // three.
    host.SetFocus(false);
    host.SetFocus(true);
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(Console::Captured(LogChannel::Exception).size(), 2u);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(FrameHostTest, RealClockRunsPacedFrames) {
    host.SetClock(FrameHost::Clock::Real, /*paced=*/true);
    // At 200 frames a second, four paced frames take about 20 ms. Real time varies, so the test
    // asks only that some has passed.
    Time::SetTargetFrameRate(200);
    EXPECT_EQ(host.Run(4), 4);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_GT(Time::unscaledTime(), 0.0);
}
