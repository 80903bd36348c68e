/*
 * Drives the engine frame by frame, either from a real clock or from one moved by hand in fixed
 * steps. Run and Tick lead to Step, which works out the frame's length and passes it to RunFrame;
 * that goes through input, update, tweens, deferred destruction and rendering in this order.
 * Outside code joins in through hooks, kept in one list per phase. Pause, focus and quit are
 * forwarded to the behaviours first and then to Application's listeners. Exceptions from hooks and
 * listeners are logged, so one failure does not stop the frame.
 */
#include "engine/FrameHost.hpp"

#include "engine/input/KeyInput.hpp"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <thread>

#include "async/Scheduler.hpp"
#include "engine/web/WebRequest.hpp"
#include "engine/Console.hpp"
#include "engine/ObjectRegistry.hpp"

namespace engine {
namespace {

std::int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs a callback and logs whatever it throws, so the hooks and phases after it still get their
// turn.
template <class F>
void guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogException(e);
    } catch (...) {
        Console::LogException(std::current_exception());
    }
}

// Marks the running phase and goes back to Idle on leaving, also when an exception passes through.
// It does not restore an earlier phase, so scopes must not be nested.
class PhaseScope {
public:
    PhaseScope(FrameHost::Phase& slot, FrameHost::Phase phase) : slot_(slot) { slot_ = phase; }
    ~PhaseScope() { slot_ = FrameHost::Phase::Idle; }

private:
    FrameHost::Phase& slot_;
};

}  // namespace

FrameHost& FrameHost::Instance() {
    static FrameHost instance;
    return instance;
}

// The start time is set before Bind, which hands the scheduler a clock that reads it.
FrameHost::FrameHost() : realStart_(steadyNanos()) { Bind(); }

// Ties the main scheduler to the calling thread, so the host must be created, and Reset called, on
// the thread that runs the frames.
void FrameHost::Bind() {
    auto& scheduler = async::Scheduler::Main();
    scheduler.BindToCurrentThread();
    scheduler.SetUnscaledClock([this] { return Now(); });
    scheduler.SetUnhandledErrorHandler([](std::exception_ptr error) { Console::LogException(error); });
    Application::SetPlaying(true);
}

double FrameHost::RealSeconds() const { return static_cast<double>(steadyNanos() - realStart_) * 1e-9; }

double FrameHost::Now() const { return clock_ == Clock::Stepped ? steppedNow_ : realOffset_ + RealSeconds(); }

// Time carries on across a switch: going to Real at 2.5 s stores 2.5 as the offset and restarts
// the measurement, so Now continues from there. Setting lastFrameAt_ keeps the first frame from
// counting earlier time. With the clock unchanged, just the pacing is updated.
void FrameHost::SetClock(Clock clock, bool paced) {
    if (clock != clock_) {
        double now = Now();
        clock_ = clock;
        if (clock == Clock::Real) {
            realStart_ = steadyNanos();
            realOffset_ = now;
        } else {
            steppedNow_ = now;
        }
        lastFrameAt_ = now;
    }
    paced_ = paced;
}

void FrameHost::SetStepSeconds(double seconds) {
    // Written as a negation so that NaN is refused as well.
    if (!(seconds >= 0.0)) throw std::invalid_argument("FrameHost::SetStepSeconds: must not be negative");
    stepSeconds_ = seconds;
}

void FrameHost::AdvanceClock(double seconds) {
    if (clock_ != Clock::Stepped)
        throw std::logic_error("FrameHost::AdvanceClock: only the stepped clock can be moved by hand");
    if (!(seconds >= 0.0)) throw std::invalid_argument("FrameHost::AdvanceClock: time only moves forward");
    steppedNow_ += seconds;
}

void FrameHost::Step() {
    if (clock_ == Clock::Stepped) {
        Step(stepSeconds_);
        return;
    }
    double now = Now();
    // A long stall is cut to the maximum and the rest dropped, as lastFrameAt_ still moves to now.
    // With a maximum of 0.25, a 2 s stall gives one frame of 0.25 s and no catching up.
    double delta = std::min(now - lastFrameAt_, static_cast<double>(Time::maximumDeltaTime()));
    lastFrameAt_ = now;
    RunFrame(delta);
}

void FrameHost::Step(double seconds) {
    // On the real clock the requested length is ignored and the measured one used.
    if (clock_ != Clock::Stepped) {
        Step();
        return;
    }
    if (!(seconds >= 0.0)) throw std::invalid_argument("FrameHost::Step: a frame cannot last a negative time");
    // Moved before the frame runs, so Now inside it gives the time at the frame's end.
    steppedNow_ += seconds;
    lastFrameAt_ = steppedNow_;
    RunFrame(seconds);
}

void FrameHost::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool FrameHost::Tick() {
    if (paused_ || quit_) return false;
    Step();
    return true;
}

// Returns the number of frames run. A negative maxFrames means until quit.
int FrameHost::Run(int maxFrames) {
    int ran = 0;
    while (!quit_ && (maxFrames < 0 || ran < maxFrames)) {
        if (paused_) {
            // The stepped clock has no paused hooks to wait for here, so staying would loop
            // without end.
            if (clock_ == Clock::Stepped) break;
            // The backend keeps listening while paused, so a restored window resumes the game.
            {
                // Setting a phase also makes RunFrame refuse a hook that tries to step a frame
                // from here.
                PhaseScope scope(phase_, Phase::Input);
                RunHooks(pausedHooks_, false);
            }
            std::erase_if(pausedHooks_, [](const HookEntry& e) { return e.id == 0; });
            // Resumed by a hook: go on at once, without the sleep.
            if (!paused_) continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::int64_t frameStart = steadyNanos();
        Tick();
        ++ran;
        if (clock_ == Clock::Real && paced_) {
            int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
            // The wait is measured from the frame's start, so its work counts. At 60 frames a
            // second the slot is about 16.7 ms, and 10 ms of work leaves 6.7 ms to sleep.
            std::int64_t due = frameStart + 1'000'000'000LL / rate;
            std::int64_t wait = due - steadyNanos();
            if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        }
    }
    return ran;
}

void FrameHost::RunHooks(std::vector<HookEntry>& hooks, bool timed) {
    // Hooks added during the pass wait for the next frame; removed ones are skipped (and erased after it).
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks[i].id == 0) continue;
        if (timed) {
            float dt = Time::deltaTime();
            float udt = Time::unscaledDeltaTime();
            guarded([&] { hooks[i].timed(dt, udt); });
        } else {
            guarded([&] { hooks[i].hook(); });
        }
    }
}

void FrameHost::RunFrame(double unscaledSeconds) {
    // Checked before any time or counter changes, so a refused nested step leaves the running
    // frame intact.
    if (phase_ != Phase::Idle) throw std::logic_error("FrameHost: a frame cannot be stepped from inside a frame");
    Time::BeginFrame(unscaledSeconds);
    Time::SetRealtime(Now());
    ++framesRun_;
    auto& registry = ObjectRegistry::Instance();
    {
        PhaseScope scope(phase_, Phase::Input);
        KeyInput::BeginFrame();
        RunHooks(inputHooks_, false);
        // Web requests move on before the continuations run, so a routine waiting on one sees it done
        // in the same frame.
        guarded([] { WebRequest::PollAll(); });
    }
    {
        PhaseScope scope(phase_, Phase::Update);
        // Continuations run ahead of Start and Update, so those see their effects in the same
        // frame.
        guarded([] { async::Scheduler::Main().Pump(); });
        registry.RunStartsAndUpdates();
    }
    {
        PhaseScope scope(phase_, Phase::Tweens);
        RunHooks(tweenHooks_, true);
    }
    {
        PhaseScope scope(phase_, Phase::Destroy);
        // After updates and tweens but before rendering, so render hooks run once the frame's
        // destroyed objects have been dealt with.
        guarded([&] { registry.RunDeferredDestroys(); });
    }
    {
        PhaseScope scope(phase_, Phase::Render);
        RunHooks(renderHooks_, false);
    }
    // Done after the phases, because erasing during a pass would shift the entries it is indexing.
    for (auto* hooks : {&inputHooks_, &tweenHooks_, &renderHooks_})
        std::erase_if(*hooks, [](const HookEntry& e) { return e.id == 0; });
    // Acted on at the end so the frame completes. The request is cleared first, so a refused quit
    // is not asked again next frame.
    if (Application::QuitRequested()) {
        Application::ClearQuitRequest();
        RequestQuit();
    }
}

void FrameHost::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Changed before the callbacks, so a nested call with the same value returns at once.
    paused_ = paused;
    ObjectRegistry::Instance().SendApplicationPause(paused);
    guarded([&] { Application::RaisePauseChanged(paused); });
}

void FrameHost::SetFocus(bool focused) {
    if (Application::isFocused() == focused) return;
    ObjectRegistry::Instance().SendApplicationFocus(focused);
    guarded([&] { Application::RaiseFocusChanged(focused); });
}

void FrameHost::LowMemory() {
    guarded([] { Application::RaiseLowMemory(); });
}

bool FrameHost::RequestQuit() {
    if (quit_) return true;
    // Stays true if the listeners throw, so a failing one cannot block quitting.
    bool agree = true;
    guarded([&] { agree = Application::RaiseWantsToQuit(); });
    if (!agree) return false;
    // Set before the callbacks, so a quit requested from one of them returns without sending the
    // messages twice.
    quit_ = true;
    ObjectRegistry::Instance().SendApplicationQuit();
    guarded([] { Application::RaiseQuitting(); });
    Application::SetPlaying(false);
    return true;
}

// Unlike RequestQuit, asks nobody for consent. After an earlier quit the messages are not
// repeated, but objects and scheduler are still torn down.
void FrameHost::Shutdown() {
    if (!quit_) {
        quit_ = true;
        ObjectRegistry::Instance().SendApplicationQuit();
        guarded([] { Application::RaiseQuitting(); });
        Application::SetPlaying(false);
    }
    ObjectRegistry::Instance().Clear();
    async::Scheduler::Main().Shutdown();
}

std::size_t FrameHost::AddInputHook(Hook hook) {
    // One counter serves the four lists, so an id alone tells RemoveHook which entry is meant.
    std::size_t id = nextHookId_++;
    inputHooks_.push_back({id, std::move(hook), {}});
    return id;
}

std::size_t FrameHost::AddTweenHook(TimedHook hook) {
    std::size_t id = nextHookId_++;
    // Fills the timed slot; RunHooks picks the slot by its flag, so a tween hook must stay in this
    // list.
    tweenHooks_.push_back({id, {}, std::move(hook)});
    return id;
}

std::size_t FrameHost::AddRenderHook(Hook hook) {
    std::size_t id = nextHookId_++;
    renderHooks_.push_back({id, std::move(hook), {}});
    return id;
}

std::size_t FrameHost::AddPausedHook(Hook hook) {
    std::size_t id = nextHookId_++;
    pausedHooks_.push_back({id, std::move(hook), {}});
    return id;
}

void FrameHost::RemoveHook(std::size_t id) {
    for (auto* hooks : {&inputHooks_, &tweenHooks_, &renderHooks_, &pausedHooks_})
        for (auto& entry : *hooks)
            if (entry.id == id) {
                // A hook may remove itself while it runs: only mark it, erase after the frame.
                entry.id = 0;
                if (!InFrame()) std::erase_if(*hooks, [](const HookEntry& e) { return e.id == 0; });
                return;
            }
}

// Returns to a stepped clock at time zero with 1/60 s steps, sending no quit messages. The hook
// counter is left alone, so ids handed out earlier cannot match new hooks.
void FrameHost::Reset() {
    ObjectRegistry::Instance().Clear();
    inputHooks_.clear();
    tweenHooks_.clear();
    renderHooks_.clear();
    pausedHooks_.clear();
    clock_ = Clock::Stepped;
    paced_ = true;
    stepSeconds_ = 1.0 / 60.0;
    steppedNow_ = 0.0;
    lastFrameAt_ = 0.0;
    realStart_ = steadyNanos();
    realOffset_ = 0.0;
    paused_ = false;
    quit_ = false;
    framesRun_ = 0;
    phase_ = Phase::Idle;
    Bind();
}

}  // namespace engine
