/*
 * Checks the set of reasons that keep the splash screen hidden, both when set by hand and when
 * tied to a running task. SetSplashScreenBlocker adds or removes one reason and replaces the
 * component on the app context; HideSplashScreenAndRunTask holds a reason while its task is
 * pending and passes the outcome on. A counter on the group's update event shows replacements that
 * the set alone would not reveal.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "async/CompletionSource.hpp"
#include "ecs/Group.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppMatcher.hpp"
#include "overlay/OverlayFixture.hpp"
#include "ui/gameui/SplashScreenService.hpp"

namespace corvane::overlay_test {
namespace {

using Reason = SplashScreenBlockerReason;

class SplashScreenServiceTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        BuildAll();
        // Subscribed after BuildAll, so updates made while the systems are built do not enter the
        // count.
        auto& group = contexts->app->GetGroup(AppMatcher::SplashScreenBlockers());
        group.OnEntityUpdated.Add([this](auto&, AppEntity&, int, ecs::IComponent*, ecs::IComponent*) { ++replaced; });
    }
    // The reference leads into the set held at the time of the call, so the tests ask again after
    // each change instead of keeping it.
    const std::set<Reason>& Reasons() const { return *contexts->app->splashScreenBlockers().Value; }
    int replaced = 0;
};

TEST_F(SplashScreenServiceTest, SetSplashScreenBlockerAddsAndRemovesAndAlwaysReplaces) {
    SplashScreenService::SetSplashScreenBlocker(*contexts, Reason::Gdpr, true);
    SplashScreenService::SetSplashScreenBlocker(*contexts, Reason::NoInternet, true);
    SplashScreenService::SetSplashScreenBlocker(*contexts, Reason::Gdpr, true);
    EXPECT_EQ(Reasons(), (std::set<Reason>{Reason::Gdpr, Reason::NoInternet}));
    // This reason was never added, so its removal changes nothing, just like the second Gdpr
    // above. Both still count towards the five replacements.
    SplashScreenService::SetSplashScreenBlocker(*contexts, Reason::ForceUpdate, false);
    SplashScreenService::SetSplashScreenBlocker(*contexts, Reason::Gdpr, false);
    EXPECT_EQ(Reasons(), (std::set<Reason>{Reason::NoInternet}));
    EXPECT_EQ(replaced, 5) << "the splash screen re-evaluates at every call, changed or not";
}

TEST_F(SplashScreenServiceTest, ACompletedTaskAddsNoReasonAndGivesItsResult) {
    async::Task<int> task =
        SplashScreenService::HideSplashScreenAndRunTask(*contexts, Reason::Gdpr, async::Task<int>::FromResult(7));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 7);
    async::Task<void> plain =
        SplashScreenService::HideSplashScreenAndRunTask(*contexts, Reason::Gdpr, async::Task<void>::CompletedTask());
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
    // An empty set alone would not be enough: adding and then removing the reason would also leave
    // it empty, but with a count of 2.
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(Reasons().empty());
}

TEST_F(SplashScreenServiceTest, APendingTaskHoldsItsReasonUntilItSucceedsAndKeepsItWhenItFails) {
    // Two tasks wait at once under different reasons, so finishing one must take away its own
    // reason and leave the other's.
    async::CompletionSource<int> answered;
    async::CompletionSource<void> failing;
    async::Task<int> consent =
        SplashScreenService::HideSplashScreenAndRunTask(*contexts, Reason::Gdpr, answered.Task());
    async::Task<void> update =
        SplashScreenService::HideSplashScreenAndRunTask(*contexts, Reason::ForceUpdate, failing.Task());
    EXPECT_EQ(Reasons(), (std::set<Reason>{Reason::Gdpr, Reason::ForceUpdate}));
    EXPECT_FALSE(consent.IsCompleted());

    answered.SetResult(3);
    // The wrapped task is only required to finish by the end of the next frame, not inside
    // SetResult.
    Frame();
    ASSERT_TRUE(consent.IsCompletedSuccessfully());
    EXPECT_EQ(consent.Result(), 3);
    EXPECT_EQ(Reasons(), (std::set<Reason>{Reason::ForceUpdate}));

    failing.SetException(std::make_exception_ptr(std::runtime_error("store unreachable")));
    Frame();
    ASSERT_TRUE(update.IsFaulted());
    EXPECT_THROW(update.Result(), std::runtime_error);
    EXPECT_EQ(Reasons(), (std::set<Reason>{Reason::ForceUpdate})) << "the splash stays hidden";
}

}  // namespace
}  // namespace corvane::overlay_test
