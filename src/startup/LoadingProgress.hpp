#pragma once

#include <string>

#include "app/loading/ILoadingProgress.hpp"
#include "async/Task.hpp"
#include "engine/DateTime.hpp"
#include "engine/TimeSpan.hpp"

namespace engine {
class GameObject;
}

namespace corvane {

class AppEntity;
class Contexts;
class SplashScreenView;
class ITimeService;

// Turns the finished loaders into an eased progress value: within each step the value moves towards the
// next step's mark, half of the way in 0.5 s, and never reaches it. Shown on the splash view until the first
// loading screen is destroyed, and always published in the App component Progress of its own entity.
class LoadingProgress : public ILoadingProgress {
public:
    LoadingProgress(Contexts& contexts, engine::GameObject* firstLoadingScreen, SplashScreenView* splashScreenView,
                    ITimeService& timeService);
    LoadingProgress(const LoadingProgress&) = delete;
    LoadingProgress& operator=(const LoadingProgress&) = delete;

    void Init(int totalSteps) { totalSteps_ = totalSteps; }
    void NextStep() override;
    // NextStep, then a wait of the next frames.
    async::Task<void> NextStepAsync();
    // Jumps to the total number of steps (the splash phase ends).
    void LastStep();
    // Recomputes the value and publishes it.
    void UpdateProgress();
    // Destroys the first loading screen at once; from then on only Progress carries the value.
    void DestroyTempLoader();

    int CurrentStep() const { return currentStep_; }
    int TotalSteps() const { return totalSteps_; }
    float Value() const { return value_; }
    bool IsTempLoaderDestroyed() const { return tempLoaderDestroyed_; }
    AppEntity& ProgressEntity() const { return *entity_; }

    // value = n / N + (1 / N) * (1 - 2^(-2 s)) in single precision; not a number while N is 0.
    static float Compute(int step, int totalSteps, float secondsSinceStep);
    // A time span in the general short form: [-][d:]h:mm:ss[.fffffff] with the fraction's trailing zeros cut.
    static std::string FormatGeneralShort(engine::TimeSpan span);

private:
    void SetStep(int step);

    ITimeService& timeService_;
    engine::DateTime launchTime_;
    AppEntity* entity_;
    engine::GameObject* firstLoadingScreen_;
    SplashScreenView* splashScreenView_;
    int totalSteps_ = 0;
    int currentStep_ = 0;
    engine::DateTime lastStepChange_ = engine::DateTime::MinValue();
    bool tempLoaderDestroyed_ = false;
    float value_ = 0.0f;
};

}  // namespace corvane
