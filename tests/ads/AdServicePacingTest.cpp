#include "AdsFixture.hpp"

namespace corvane::adstest {
namespace {

using AdPacing = AdsTest;

// Requests every 10 seconds after a fresh start, outside the first session: three skips, then a show that
// resets the count; the clock restarts with the show.
TEST_F(AdPacing, SkipsCountUpThenTheFourthRequestShowsAndResetsThem) {
    Init();
    Consent();
    std::vector<int> skips;
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        Step(10.0);
        shown.push_back(PacedInterstitial());
        skips.push_back(Skips());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(skips, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(service->TotalInterstitials(), 1);
    EXPECT_EQ(service->LastInterstitialTime(), time.base.AddSeconds(40.0));
    EXPECT_EQ(userData->GetInt(AdService::TotalInterstitialsKey), 1);
}

TEST_F(AdPacing, NothingReadyIsNeitherShownNorASkip) {
    Init();
    Consent();
    provider.interstitialReady = false;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(PacedInterstitial());
    EXPECT_EQ(Skips(), 0);
    EXPECT_TRUE(provider.shown.empty());
}

// A forced interstitial inside the ad-free period shows, restarts the clock and keeps the skips.
TEST_F(AdPacing, AForcedShowKeepsTheSkipsAndRestartsTheClock) {
    Init();
    Consent();
    Step(5.0);
    EXPECT_FALSE(PacedInterstitial());
    EXPECT_FALSE(PacedInterstitial());
    ASSERT_EQ(Skips(), 2);
    std::optional<bool> forced;
    service->ForceShowInterstitial({"level", "level_retry"}, [&](AdInterstitialResult r) { forced = r.Success; });
    Pump();
    provider.Finish(true);
    Pump();
    EXPECT_EQ(forced, true);
    EXPECT_EQ(Skips(), 2);
    EXPECT_EQ(service->LastInterstitialTime(), time.base.AddSeconds(5.0));
}

struct SessionCase {
    const char* name;
    bool firstSession;
    int firstAdFree, adFree;
    double lastBlocked;  // seconds after start at which a paced request is still ad-free
};

// The first session starts with the longer ad-free period; a shorter one is clamped to the normal one.
TEST_F(AdPacing, TheFirstSessionsAdFreePeriodAndItsClamp) {
    const SessionCase cases[] = {
        {"first session 120/60", true, 120, 60, 119.0},
        {"later session 120/60", false, 120, 60, 59.0},
        {"first session 30/60 is clamped", true, 30, 60, 59.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        time.seconds = 0.0;
        firstSession.first = c.firstSession;
        appConfig.firstAdFreeSeconds = c.firstAdFree;
        appConfig.adFreeSeconds = c.adFree;
        appConfig.adFreeSkips = 1000;  // skips never end the period here
        Init();
        time.seconds = c.lastBlocked;
        EXPECT_FALSE(service->IsInterstitialAvailable());
        time.seconds = c.lastBlocked + 1.0;
        EXPECT_TRUE(service->IsInterstitialAvailable());
    }
}

TEST_F(AdPacing, BlockersKeepInterstitialsAwayUntilTheLastOneGoes) {
    Init();
    appConfig.adFreeSkips = 0;
    int first = 0, second = 0;
    service->Block(&first);
    service->Block(&first);
    service->Block(&second);
    EXPECT_TRUE(App().areAdsBlocked());
    EXPECT_FALSE(service->IsInterstitialAvailable());
    service->Unblock(&first);  // twice registered, once removed: gone
    EXPECT_TRUE(App().areAdsBlocked());
    service->Unblock(&second);
    EXPECT_FALSE(App().areAdsBlocked());
    EXPECT_TRUE(service->IsInterstitialAvailable());
}

// Every third interstitial sends the aggregated event; the count survives a restart.
TEST_F(AdPacing, TheAggregatedFacebookEventEveryThirdInterstitialAcrossRuns) {
    appConfig.facebookInterval = 3;
    appConfig.adFreeSkips = 0;
    Init();
    Consent();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PacedInterstitial());
    EXPECT_EQ(AdsTrackingExtension::Count("TrackAggregatedAdsWatched"), 1u);
    EXPECT_EQ(prefs->GetInt(AdService::AggregatedInterstitialsFacebookKey, -1), 1);

    // The next run goes on counting from the stored value.
    Build();
    Init();
    Consent();
    EXPECT_EQ(service->AggregatedInterstitialsInterval(), 1);
    EXPECT_EQ(service->TotalInterstitials(), 4);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(PacedInterstitial());
    EXPECT_EQ(AdsTrackingExtension::Count("TrackAggregatedAdsWatched"), 2u);
    EXPECT_EQ(prefs->GetInt(AdService::AggregatedInterstitialsFacebookKey, -1), 0);
}

TEST_F(AdPacing, TheFirstSessionCountsAreACopyForInterstitialsAndAnIncrementForRewardedVideos) {
    userData->SetInt(AdService::TotalInterstitialsKey, 7, true);
    firstSession.first = true;
    appConfig.adFreeSkips = 0;
    Init();
    Consent();
    EXPECT_TRUE(PacedInterstitial());
    EXPECT_EQ(service->TotalInterstitialsFirstSession(), 8);
    EXPECT_EQ(prefs->GetInt(AdService::TotalInterstitialsFirstSessionKey, -1), 8);
    std::optional<bool> earned;
    service->ShowRewardedVideo({"level", "level_hint"}, [&](bool r) { earned = r; });
    Pump();
    provider.Finish(true);
    Pump();
    EXPECT_EQ(earned, true);
    EXPECT_EQ(service->TotalRewardedVideosFirstSession(), 1);
    EXPECT_EQ(userData->GetInt(AdService::TotalRewardedVideosKey), 1);
}

}  // namespace
}  // namespace corvane::adstest
