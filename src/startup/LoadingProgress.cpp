/*
 * Turns a count of finished loading steps into a bar value that keeps moving between steps. A step
 * change records its time and refreshes at once; further refreshes recompute the value from the
 * time elapsed since then. The result goes to the progress entity, and to the splash screen as
 * long as the temporary loader stands.
 */
#include "startup/LoadingProgress.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/splash/SplashScreenView.hpp"
#include "async/Waits.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "services/time/ITimeService.hpp"

namespace corvane {

LoadingProgress::LoadingProgress(Contexts& contexts, engine::GameObject* firstLoadingScreen,
                                 SplashScreenView* splashScreenView, ITimeService& timeService)
    : timeService_(timeService),
      launchTime_(timeService.Now()),
      entity_(contexts.app->CreateEntity()),
      firstLoadingScreen_(firstLoadingScreen),
      splashScreenView_(splashScreenView) {
    entity_->AddProgress(0.0f);
}

void LoadingProgress::NextStep() { SetStep(currentStep_ + 1); }

async::Task<void> LoadingProgress::NextStepAsync() {
    NextStep();
    // Gives up one frame, so that the new value can be drawn before the next piece of work begins.
    co_await async::WaitForFrame(1);
}

// Jumps straight to the total, whatever step was reached before.
void LoadingProgress::LastStep() { SetStep(totalSteps_); }

void LoadingProgress::SetStep(int step) {
    currentStep_ = step;
    const engine::DateTime now = timeService_.Now();
    engine::Console::Log("[" + FormatGeneralShort(now - launchTime_) + "] Loading progress: " + std::to_string(step));
    // Must be set before the refresh below, which would otherwise add the time spent in the
    // previous step to the new one.
    lastStepChange_ = timeService_.Now();
    UpdateProgress();
}

void LoadingProgress::UpdateProgress() {
    const double seconds = (timeService_.Now() - lastStepChange_).TotalSeconds();
    value_ = Compute(currentStep_, totalSteps_, static_cast<float>(seconds));
    if (!tempLoaderDestroyed_ && splashScreenView_) splashScreenView_->UpdateProgress(value_);
    entity_->ReplaceProgress(value_);
}

void LoadingProgress::DestroyTempLoader() {
    if (firstLoadingScreen_) engine::Object::DestroyImmediate(firstLoadingScreen_);
    // Cleared so that a second call destroys nothing; the flag below also ends the updates of the
    // splash view.
    firstLoadingScreen_ = nullptr;
    tempLoaderDestroyed_ = true;
}

// Each step owns an equal share of the bar and closes half of its remaining gap every half second.
// With 4 steps, step 1 starts at 0.25, shows 0.375 after 0.5 s and 0.4375 after 1 s, and
// approaches 0.5, where step 2 begins. A total of zero gives NaN.
float LoadingProgress::Compute(int step, int totalSteps, float secondsSinceStep) {
    if (totalSteps == 0) return std::numeric_limits<float>::quiet_NaN();
    const float total = static_cast<float>(totalSteps);
    const float width = 1.0f / total;
    return static_cast<float>(step) / total + width * (1.0f - std::exp2(-2.0f * secondsSinceStep));
}

// Days appear when they are not zero, and trailing zeros of the fraction are dropped: 5 seconds
// give "0:00:05", and 1 day, 2 hours, 3 minutes and 4.5 seconds give "1:2:03:04.5".
std::string LoadingProgress::FormatGeneralShort(engine::TimeSpan span) {
    std::int64_t ticks = span.Ticks();
    std::string text;
    if (ticks < 0) {
        text += '-';
        ticks = -ticks;
    }
    const std::int64_t days = ticks / engine::TimeSpan::TicksPerDay;
    const std::int64_t hours = (ticks / engine::TimeSpan::TicksPerHour) % 24;
    const std::int64_t minutes = (ticks / engine::TimeSpan::TicksPerMinute) % 60;
    const std::int64_t seconds = (ticks / engine::TimeSpan::TicksPerSecond) % 60;
    std::int64_t fraction = ticks % engine::TimeSpan::TicksPerSecond;
    char buffer[64];
    if (days != 0)
        std::snprintf(buffer, sizeof buffer, "%lld:%lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(hours), static_cast<long long>(minutes), static_cast<long long>(seconds));
    else
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
    text += buffer;
    if (fraction != 0) {
        // Padded to seven digits first, so that leading zeros survive: 500000 ticks become
        // "0500000" and then "05".
        std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
        std::string digits = buffer;
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += '.';
        text += digits;
    }
    return text;
}

}  // namespace corvane
