#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"

namespace engine {

// The one frame host. Each frame, in this order:
//   1. the time advances (Time::BeginFrame), the input hooks run, then the web requests in flight are polled;
//   2. the continuation queue is pumped (async::Scheduler::Main().Pump()), then the behaviours' Start and
//      Update (the entry object's per-frame step);
//   3. the tween hooks (tweens and delayed calls) run with the frame's scaled and unscaled delta;
//   4. deferred destroys run; objects destroyed in this frame (also "at once") are freed;
//   5. the render hooks run.
// An exception escaping any step is written to the console's exception channel and the frame goes on.
// No frame runs while the application is paused, except one stepped explicitly (tests).
//
// Clocks: Stepped (default; time moves only when a test steps a frame or advances the clock) or Real
// (the system's steady clock; paced to the target frame rate unless unpaced).
class FrameHost {
public:
    enum class Clock {
        Stepped,
        Real,
    };

    enum class Phase {
        Idle,
        Input,
        Update,
        Tweens,
        Destroy,
        Render,
    };

    static FrameHost& Instance();

    // Binds the main scheduler to the calling thread, hands it the host's unscaled clock and routes its
    // unhandled errors to the console's exception channel. Called by Instance() and again after a reset.
    void Bind();

    void SetClock(Clock clock, bool paced = true);
    Clock clock() const { return clock_; }
    bool paced() const { return paced_; }

    // Seconds since the host started on its clock (unscaled).
    double Now() const;
    // Stepped clock: the length of a frame stepped without a length (default 1/60 s).
    void SetStepSeconds(double seconds);
    double stepSeconds() const { return stepSeconds_; }
    // Stepped clock: moves the clock without running a frame (std::logic_error on the real clock).
    void AdvanceClock(double seconds);

    // Runs one frame even while paused. On the stepped clock the frame lasts `seconds` (or stepSeconds()).
    void Step();
    void Step(double seconds);
    // Runs `frames` frames with Step().
    void StepFrames(int frames);
    // Runs one frame unless paused; false when none ran.
    bool Tick();
    // Runs frames until quit or until `maxFrames` frames ran (no limit when negative); paced on the real
    // clock when paced(). While paused it waits (real clock) or returns (stepped clock). Returns the frames run.
    int Run(int maxFrames = -1);

    int framesRun() const { return framesRun_; }
    Phase phase() const { return phase_; }
    bool InFrame() const { return phase_ != Phase::Idle; }

    // Application state changes (from the backend, the command line or tests).
    void SetPaused(bool paused);  // OnApplicationPause on active behaviours, then the pause handlers
    bool IsPaused() const { return paused_; }
    void SetFocus(bool focused);  // OnApplicationFocus on active behaviours, then the focus handlers
    void LowMemory();             // the low-memory handlers
    // Asks to quit: the wants-to-quit handlers may refuse. On agreement the quitting handlers and the
    // behaviours' OnApplicationQuit run, and Run stops. Returns whether the application quits.
    bool RequestQuit();
    bool HasQuit() const { return quit_; }

    // Quits when not yet done, destroys every object, frees them and shuts the scheduler down.
    void Shutdown();

    // Hook slots. Each Add returns an id for RemoveHook; hooks run in order of registration.
    using Hook = std::function<void()>;
    using TimedHook = std::function<void(float deltaTime, float unscaledDeltaTime)>;
    std::size_t AddInputHook(Hook hook);
    std::size_t AddTweenHook(TimedHook hook);
    std::size_t AddRenderHook(Hook hook);
    // Runs instead of frames while the application is paused on the real clock (a backend's event pump).
    std::size_t AddPausedHook(Hook hook);
    void RemoveHook(std::size_t id);

    // Back to a fresh host: stepped clock at 0, not paused, no hooks, every object freed.
    void Reset();

private:
    FrameHost();

    struct HookEntry {
        std::size_t id;
        Hook hook;
        TimedHook timed;
    };

    void RunFrame(double unscaledSeconds);
    void RunHooks(std::vector<HookEntry>& hooks, bool timed);
    double RealSeconds() const;

    Clock clock_ = Clock::Stepped;
    bool paced_ = true;
    double stepSeconds_ = 1.0 / 60.0;
    double steppedNow_ = 0.0;
    double lastFrameAt_ = 0.0;
    std::int64_t realStart_ = 0;
    double realOffset_ = 0.0;
    bool paused_ = false;
    bool quit_ = false;
    int framesRun_ = 0;
    Phase phase_ = Phase::Idle;
    std::size_t nextHookId_ = 1;
    std::vector<HookEntry> inputHooks_;
    std::vector<HookEntry> tweenHooks_;
    std::vector<HookEntry> renderHooks_;
    std::vector<HookEntry> pausedHooks_;
};

}  // namespace engine
