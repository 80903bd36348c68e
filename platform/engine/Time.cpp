/*
 * Keeps the engine's clock in one shared State that every getter reads. BeginFrame moves it
 * forward one frame; the real-time value and the settings change only through their own setters
 * and Reset. There is no lock, so use it from one thread.
 */
#include "engine/Time.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

float Time::deltaTime() { return state().deltaTime; }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::timeScale() { return state().timeScale; }

// The negated test also refuses NaN, which fails every comparison. Zero is allowed and freezes
// scaled time.
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || std::isinf(scale))
        throw std::invalid_argument("Time::SetTimeScale: the scale must be finite and not negative");
    state().timeScale = scale;
}

double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
int Time::frameCount() { return state().frameCount; }
int Time::targetFrameRate() { return state().targetFrameRate; }
// Zero and every negative rate are stored as -1, so readers have one value to test.
void Time::SetTargetFrameRate(int rate) { state().targetFrameRate = rate <= 0 ? -1 : rate; }
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) throw std::invalid_argument("Time::SetMaximumDeltaTime: must be positive");
    state().maximumDeltaTime = seconds;
}

// A negative length counts as 0, so the totals never run backwards. With timeScale 0.5, a frame of
// 0.02 s adds 0.02 to unscaledTime and 0.01 to time. maximumDeltaTime is not applied here.
void Time::BeginFrame(double unscaledSeconds) {
    auto& s = state();
    double clamped = std::max(unscaledSeconds, 0.0);
    s.unscaledDeltaTime = static_cast<float>(clamped);
    s.deltaTime = static_cast<float>(clamped * s.timeScale);
    s.unscaledTime += clamped;
    s.time += clamped * s.timeScale;
    ++s.frameCount;
}

void Time::SetRealtime(double seconds) { state().realtime = seconds; }

// Also restores the default settings; the next BeginFrame is frame 1 again.
void Time::Reset() { state() = State{}; }

}  // namespace engine
