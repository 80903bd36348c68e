// The eased loading progress, its log line and where it is published.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StartupFixture.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "startup/LoadingProgress.hpp"

namespace corvane::startup_test {
namespace {

TEST(LoadingProgressCompute, EasesWithinEachStep) {
    struct Case {
        int step, total;
        float seconds, expected;
    };
    const Case cases[] = {
        {0, 46, 1e9f, 1.0f / 46},    // before any step change the value is one step ahead at once
        {1, 46, 0.5f, 1.5f / 46},    // half of a step's width in 0.5 s
        {1, 46, 1.0f, 1.75f / 46},   // three quarters in 1 s
        {46, 46, 0.0f, 1.0f},        // right after the last step: exactly 1
        {46, 46, 1e9f, 47.0f / 46},  // then towards (N + 1) / N
        {47, 46, 0.0f, 47.0f / 46},  // loaders finishing after the splash go beyond 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LoadingProgress::Compute(c.step, c.total, c.seconds), c.expected, 1e-6f)
            << c.step << "/" << c.total << " after " << c.seconds << " s";
    EXPECT_TRUE(std::isnan(LoadingProgress::Compute(0, 0, 1e9f)));
    EXPECT_TRUE(std::isnan(LoadingProgress::Compute(3, 0, 0.0f)));
    EXPECT_LT(LoadingProgress::Compute(1, 46, 100.0f), 2.0f / 46 + 1e-7f);
}

TEST(LoadingProgressFormat, GeneralShortTimeSpan) {
    struct Case {
        engine::TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {engine::TimeSpan::Zero(), "0:00:00"},
        {engine::TimeSpan::FromTicks(15'000'000), "0:00:01.5"},
        {engine::TimeSpan::FromTicks(1), "0:00:00.0000001"},
        {engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerHour * 13 + engine::TimeSpan::TicksPerMinute * 4 +
                                     1'234'500),
         "13:04:00.12345"},
        {engine::TimeSpan::FromTicks(engine::TimeSpan::TicksPerDay * 2 + engine::TimeSpan::TicksPerSecond * 3),
         "2:0:00:03"},
        {engine::TimeSpan::FromTicks(-engine::TimeSpan::TicksPerSecond * 61), "-0:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadingProgress::FormatGeneralShort(c.span), c.text);
}

class LoadingProgressTest : public StartupTest {
protected:
    Contexts contexts;
    ManualTimeService time;
};

TEST_F(LoadingProgressTest, StepsAreLoggedAndPublishedOnTheProgressEntity) {
    LoadingProgress progress(contexts, nullptr, nullptr, time);
    AppEntity& entity = progress.ProgressEntity();

    progress.UpdateProgress();  // total not known yet
    EXPECT_TRUE(std::isnan(entity.progress().Value));

    progress.Init(46);
    progress.UpdateProgress();
    EXPECT_NEAR(entity.progress().Value, 1.0f / 46, 1e-6f);

    time.Advance(1.25);
    progress.NextStep();
    EXPECT_NEAR(entity.progress().Value, 1.0f / 46, 1e-6f);  // at the moment of the change: the mark itself
    time.Advance(0.5);
    progress.UpdateProgress();
    EXPECT_NEAR(entity.progress().Value, 1.5f / 46, 1e-6f);

    progress.LastStep();
    EXPECT_EQ(progress.CurrentStep(), 46);
    EXPECT_FLOAT_EQ(entity.progress().Value, 1.0f);

    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[0:00:01.25] Loading progress: 1");
    EXPECT_EQ(lines[1], "[0:00:01.75] Loading progress: 46");
}

TEST_F(LoadingProgressTest, FirstLoadingScreenIsDestroyedAtOnce) {
    engine::GameObject* screen = engine::GameObject::Create("FirstLoadingScreen");
    engine::ObjectRef<engine::GameObject> ref(screen);
    LoadingProgress progress(contexts, screen, nullptr, time);
    EXPECT_FALSE(progress.IsTempLoaderDestroyed());
    progress.DestroyTempLoader();
    EXPECT_TRUE(progress.IsTempLoaderDestroyed());
    EXPECT_FALSE(ref);
    progress.Init(2);
    progress.NextStep();  // the value keeps flowing into Progress
    EXPECT_NEAR(progress.ProgressEntity().progress().Value, 0.5f, 1e-6f);
}

}  // namespace
}  // namespace corvane::startup_test
