/*
 * Checks how the debug ad provider simulates shows: how long they last, what revenue they report
 * and when the rewarded flag returns, both headless and with a window's overlay. The fixture puts
 * the provider and its tracking adapter on top of the shared ad fixture and gives consent before
 * each test. Headless shows end by stepping the clock, overlay shows by finishing the presenter or
 * stepping frames.
 */
#include "AdsFixture.hpp"

#include "ads/DebugAdProvider.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "sdk/ads/AdPresenter.hpp"

namespace corvane::adstest {
namespace {

class DebugProviderTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Init comes before the adapter below, which is built on the service it initialises.
        Init();
        tracking = std::make_unique<AdsTrackingContextAdapter>(Contexts::sharedInstance(), appConfig, *service);
        debug = std::make_unique<DebugAdProvider>(*tracking, Contexts::sharedInstance());
        auto task = debug->SetConsent(true, false, false, &revenue, nullptr);
        ASSERT_TRUE(task.IsCompleted());
    }
    void TearDown() override {
        // The provider goes before the adapter it was built on, and both before the base fixture
        // resets the contexts.
        debug.reset();
        tracking.reset();
        AdsTest::TearDown();
    }
    std::unique_ptr<AdsTrackingContextAdapter> tracking;
    std::unique_ptr<DebugAdProvider> debug;
};

// A simulated show lasts one second and pays its fixed revenue; a rewarded one always rewards headless and
// gives the rewarded flag back three seconds after it began.
TEST_F(DebugProviderTest, SimulatedShowsTakeASecondPayTheirRevenueAndReturnTheRewardedFlag) {
    EXPECT_TRUE(App().isRewardedVideoAvailable());
    auto interstitialShow = debug->ShowInterstitial({"level", "level_complete"});
    Step(0.9);
    EXPECT_FALSE(interstitialShow.IsCompleted());
    Step(0.1);
    ASSERT_TRUE(interstitialShow.IsCompleted());
    EXPECT_TRUE(interstitialShow.Result());
    EXPECT_NEAR(revenue.Total(), 0.01f, 1e-6f);
    EXPECT_EQ(AdsTrackingExtension::Count("TrackInterstitialShow"), 1u);
    EXPECT_EQ(AdsTrackingExtension::RecordedEvents().front().Event.Funnel, "debug");

    auto rewardedShow = debug->ShowRewardedVideo({"level", "level_hint"});
    EXPECT_FALSE(App().isRewardedVideoAvailable());  // a second press finds it cleared
    Step(1.0);
    ASSERT_TRUE(rewardedShow.IsCompleted());
    EXPECT_TRUE(rewardedShow.Result());
    // The sum runs on from the interstitial: 0.01 and 0.10 for the rewarded video make 0.11.
    EXPECT_NEAR(revenue.Total(), 0.11f, 1e-6f);
    EXPECT_NEAR(AdsTrackingExtension::LtvTotal(), 0.11, 1e-6);
    // The wait counts from the start of the show, not its end: 1.0 and 1.9 make 2.9 seconds, still
    // too early, and the next 0.1 completes the three.
    Step(1.9);
    EXPECT_FALSE(App().isRewardedVideoAvailable());
    Step(0.1);
    EXPECT_TRUE(App().isRewardedVideoAvailable());
}

// In a window the overlay decides: watched to its end rewards, closed early does not and pays nothing.
TEST_F(DebugProviderTest, InAWindowTheOverlayDecidesTheRewardedResult) {
    sdk::AdPresenter::SetWindowed(true);
    auto closedEarly = debug->ShowRewardedVideo({"level", "level_hint"});
    ASSERT_NE(sdk::AdPresenter::Current(), nullptr);
    ASSERT_NE(engine::GameObject::Find(sdk::AdPresenter::CloseButtonName), nullptr);
    sdk::AdPresenter::Current()->Finish(false);  // what the close button does
    Pump();
    ASSERT_TRUE(closedEarly.IsCompleted());
    EXPECT_FALSE(closedEarly.Result());
    EXPECT_EQ(revenue.Count(), 0);

    auto watched = debug->ShowRewardedVideo({"level", "level_hint"});
    // The limit of 90 frames makes an overlay that does not end fail the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 90 && !watched.IsCompleted(); ++frame) {
        engine::FrameHost::Instance().StepFrames(1);
        Pump();
    }
    ASSERT_TRUE(watched.IsCompleted());
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(revenue.Count(), 1);
    // The mode is set through a static call and does not belong to this provider, so it is put
    // back by hand.
    sdk::AdPresenter::SetWindowed(false);
}

TEST_F(DebugProviderTest, ItLogsItsCallsAndItsKeywords) {
    debug->SetTargetingKeywords({{"dai", "3"}, {"gb_test", "true"}});
    const auto lines = engine::Console::Captured(engine::LogChannel::Log);
    bool header = false, tabbed = false;
    for (const auto& line : lines) {
        header = header || line.find("Waterfall segmentation keywords are:") != std::string::npos;
        tabbed = tabbed || line.find("\tgb_test: true") != std::string::npos;
    }
    EXPECT_TRUE(header);
    EXPECT_TRUE(tabbed);
    EXPECT_TRUE(debug->IsInterstitialReady());
    EXPECT_TRUE(debug->IsRewardedVideoReady());
}

}  // namespace
}  // namespace corvane::adstest
