/*
 * Exercises the ad service from request to callback against a scripted provider, a controllable
 * clock and stored settings. A typical test calls Init, then Consent, makes a request, ends the
 * show with provider.Finish and calls Pump before checking the outcome. The checks cover what the
 * caller hears, what reached the provider, and the shared state: the loading curtain, the pause
 * flag, the counters and the interstitial clock. TEST_F names a suite after its first argument, so
 * the AdFlows alias gives these tests their own suite name on the plain AdsTest fixture.
 */
#include "AdsFixture.hpp"

#include "engine/Application.hpp"
#include "services/ads/DefaultAdsDisabledStrategy.hpp"
#include "services/consent/GdprService.hpp"

namespace corvane::adstest {
namespace {

using AdFlows = AdsTest;

// Keeps three outcomes apart: an empty result means no answer yet, false means the video was
// closed early, and failed means the failure callback ran.
struct RewardedRun {
    std::optional<bool> result;
    bool failed = false;
};

class RewardedTest : public AdsTest {
protected:
    // Starts a rewarded video; the outcome lands in `run`.
    void Start(const char* location = "level_hint") {
        // Clears the previous outcome, so a test with several starts can't pass on an old value.
        // Both callbacks write to this one member, whichever request they belong to.
        run = RewardedRun{};
        service->ShowRewardedVideo(
            {"level", location}, [this](bool r) { run.result = r; }, [this] { run.failed = true; });
        Pump();
    }
    RewardedRun run;
};

// Watched to its end during play: counted, the skips cleared and the ad-free period restarted.
TEST_F(RewardedTest, ARewardEarnedRestartsTheInterstitialClock) {
    Init();
    Consent();
    Step(30.0);
    // 30 seconds in, the ad-free period still holds, so the paced request is refused.
    EXPECT_FALSE(PacedInterstitial());
    Start();
    // While the video is up, the curtain and the ad flag must both be set; the checks after Finish
    // show that both are taken back.
    EXPECT_TRUE(App().isAsyncLoading());
    EXPECT_TRUE(paused.IsShowingAd());
    Step(20.0);
    provider.Finish(true);
    Pump();
    EXPECT_EQ(run.result, true);
    EXPECT_FALSE(App().isAsyncLoading());
    EXPECT_FALSE(paused.IsShowingAd());
    EXPECT_EQ(service->TotalRewardedVideos(), 1);
    EXPECT_EQ(Skips(), 0);
    // 30 seconds before the start and 20 of watching put the end at 50, and both the service and
    // the app entity must hold that moment.
    EXPECT_EQ(service->LastInterstitialTime(), time.base.AddSeconds(50.0));
    EXPECT_EQ(App().rewardedVideo().Value, time.base.AddSeconds(50.0));
    // The next paced interstitial waits a full period (or three skips) from there.
    time.seconds = 109.0;
    // 109 is 59 seconds after the reward, still within the period. Counted from the base time, far
    // more would have passed.
    EXPECT_FALSE(service->IsInterstitialAvailable());
}

// Closing early is an answer, not a failure: the result callback gets false and the failure
// callback stays silent. The clock is read before the show, so the comparison proves that it
// didn't move.
TEST_F(RewardedTest, ClosedEarlyGivesFalseAndChangesNothing) {
    Init();
    Consent();
    Step(30.0);
    const auto clock = service->LastInterstitialTime();
    Start();
    provider.Finish(false);
    Pump();
    EXPECT_EQ(run.result, false);
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(service->TotalRewardedVideos(), 0);
    EXPECT_EQ(service->LastInterstitialTime(), clock);
    EXPECT_FALSE(App().isAsyncLoading());
}

// Nothing loaded: the no-ads popup is asked for and the caller hears the failure; a provider that throws
// mid-show leaves no curtain behind; a second request while one runs fails without touching the first.
TEST_F(RewardedTest, FailuresReachTheCallerAndClearTheCurtain) {
    Init();
    Consent();
    provider.rewardedReady = false;
    Start();
    EXPECT_TRUE(run.failed);
    EXPECT_FALSE(run.result.has_value());

    provider.rewardedReady = true;
    provider.throwOnShow = true;
    Start();
    EXPECT_TRUE(run.failed);
    EXPECT_FALSE(App().isAsyncLoading());
    EXPECT_FALSE(paused.IsShowingAd());

    provider.throwOnShow = false;
    Start("first");
    // Start resets `run`, so the first request's still empty outcome is saved before the second
    // request overwrites it.
    RewardedRun first = run;
    Start("second");
    EXPECT_TRUE(run.failed);
    // The last show the provider saw is still the first one, so the second request was turned down
    // before reaching it.
    EXPECT_EQ(provider.shown.back(), "rewarded first");
    // Puts back the first request's outcome, without the second one's failure, before Finish lets
    // the first callback write its result.
    run = first;
    provider.Finish(true);
    Pump();
    EXPECT_EQ(run.result, true);
}

// The stored switch counts only in development builds, with a warning.
TEST_F(RewardedTest, TheRewardedOffSwitchHoldsOnlyInDevelopmentBuilds) {
    prefs->SetBool(AdService::AreRewardedVideosDisabledKey, true);
    for (bool development : {true, false}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        // The build flag is set before Build and Init, so each pass sets up the service under the
        // flag it tests.
        engine::Application::SetDebugBuild(development);
        Build();
        Init();
        Consent();
        provider.shown.clear();
        Start();
        if (development) {
            // With the switch in force the caller gets the reward straight away, yet the provider
            // shows nothing and the video isn't counted.
            EXPECT_EQ(run.result, true);
            EXPECT_TRUE(provider.shown.empty());
            EXPECT_FALSE(service->IsRewardedVideoAvailable());
            EXPECT_EQ(service->TotalRewardedVideos(), 0);
        } else {
            EXPECT_EQ(provider.shown.size(), 1u);
            // Ends the running show so that the pass doesn't leave one open.
            provider.Finish(true);
            Pump();
        }
        EXPECT_FALSE(Warnings().empty());
    }
    // The flag is static and outlives the fixture, so it is set back to true for the tests that
    // follow.
    engine::Application::SetDebugBuild(true);
}

TEST_F(AdFlows, AnInterstitialThatThrowsEndsUnsuccessfulWithoutACurtain) {
    // With no skips to wait for, pacing lets the request through at once, so the false below comes
    // from the throwing provider and not from the ad-free period.
    appConfig.adFreeSkips = 0;
    Init();
    Consent();
    provider.throwOnShow = true;
    EXPECT_FALSE(PacedInterstitial());
    EXPECT_FALSE(App().isAsyncLoading());
    EXPECT_FALSE(paused.IsShowingAd());
    EXPECT_EQ(service->TotalInterstitials(), 0);

    // One show at a time: a second request while one is up is refused at once.
    provider.throwOnShow = false;
    std::optional<bool> first, second;
    service->ShowInterstitial({"level", "a"}, [&](AdInterstitialResult r) { first = r.Success; });
    Pump();
    service->ShowInterstitial({"level", "b"}, [&](AdInterstitialResult r) { second = r.Success; });
    // Checked without a Pump in between: the refusal must arrive inside the call itself.
    EXPECT_EQ(second, false);
    // The first show must still end normally after the refusal. Its callback writes to a local by
    // reference, so it has to run before the test returns.
    provider.Finish(true);
    Pump();
    EXPECT_EQ(first, true);
}

// Init is left out on purpose. The interstitial answers with Success false and the rewarded video
// through its failure callback, also when the result callback is null.
TEST_F(AdFlows, BeforeInitEveryRequestEndsAtOnce) {
    std::optional<bool> shown;
    bool failed = false;
    service->ShowInterstitial({"level", "level_complete"}, [&](AdInterstitialResult r) { shown = r.Success; });
    service->ShowRewardedVideo({"level", "level_hint"}, nullptr, [&] { failed = true; });
    Pump();
    EXPECT_EQ(shown, false);
    EXPECT_TRUE(failed);
}

// NotAffected and OptIn are consent; OptOut is not. A later save reaches the provider at once.
TEST_F(AdFlows, AdvertisingConsentReachesTheProviderAndFollowsALaterSave) {
    const std::pair<GdprStatus, const char*> cases[] = {{GdprStatus::NotAffected, "SetConsent true"},
                                                        {GdprStatus::OptIn, "SetConsent true"},
                                                        {GdprStatus::OptOut, "SetConsent false ccpa"}};
    for (const auto& [status, expected] : cases) {
        provider.log.clear();
        Build();
        Init();
        Consent(status, status == GdprStatus::OptOut);
        // Stops the test here when the log is too short, since the next two lines index into it.
        // Their order matters: the provider must hear the consent before it is told to preload.
        ASSERT_GE(provider.log.size(), 2u);
        EXPECT_EQ(provider.log[0], expected);
        EXPECT_EQ(provider.log[1], "PreloadAds");
    }
    // The loop ended with OptOut, so OptIn is a real change. It is saved through a separate
    // GdprService, and the service must pick it up when its handler is called.
    GdprService gdpr;
    gdpr.GdprAdvertising(GdprStatus::OptIn);
    provider.log.clear();
    AppEntity& updated = *App().CreateEntity();
    service->OnAnyGdprConsentUpdated(updated);
    EXPECT_EQ(provider.log, (std::vector<std::string>{"UpdateConsent true"}));
    service->OnAnyGdprConsentUpdated(updated);  // no change: nothing new
    EXPECT_EQ(provider.log.size(), 1u);
}

TEST_F(AdFlows, KeywordsAreAddedOnceInOrderAndUnnamedKindsAreSkipped) {
    ScriptableWaterfallSegmentationConfig waterfall(
        true, {{WaterfallSegmentationKeywords::Dai, "dai"}, {WaterfallSegmentationKeywords::AppVersion, "version"}});
    engine::Application::SetVersion("2.4.1");
    // The draw of 0.1 lies below the bidding share of 0.25, and the keyword list at the end
    // expects gb_test to be true.
    random.value = 0.1f;
    appConfig.googleBidding = 0.25f;
    Init(&waterfall);
    // The country kind has no name here: skipped with a warning.
    EXPECT_EQ(provider.keywords, (TargetingKeywords{{"dai", "3"}, {"version", "2.4.1"}}));
    EXPECT_FALSE(Warnings().empty());
    // The call count is compared as well because a repeated keyword must not reach the provider at
    // all. The first value of dai, 3, stays and 99 is dropped.
    const int calls = provider.keywordCalls;
    service->AddWaterfallSegmentationKeyword("dai", "99");
    EXPECT_EQ(provider.keywordCalls, calls);
    Consent();
    service->AddWaterfallSegmentationKeyword("campaign_details", "cpe");
    // gb_test is absent from the list checked after Init and present here, ahead of the keyword
    // added after Consent.
    EXPECT_EQ(
        provider.keywords,
        (TargetingKeywords{{"dai", "3"}, {"version", "2.4.1"}, {"gb_test", "true"}, {"campaign_details", "cpe"}}));
}

// A stored 1 disables ads at the consent step and reports it once; 2 or nothing is not disabled; writing the
// same value again stores it but reports nothing.
TEST_F(AdFlows, TheStoredNoAdsState) {
    struct Case {
        std::optional<int> stored;
        bool disabled;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        if (c.stored)
            userData->SetInt(DefaultAdsDisabledStrategy::AdsDisabledKey, *c.stored, true);
        else
            userData->DeleteKey(DefaultAdsDisabledStrategy::AdsDisabledKey);
        // Emptied before each pass, so that the front and back entries checked below come from
        // this pass.
        proxy->properties.clear();
        provider.log.clear();
        Build();
        DefaultAdsDisabledStrategy strategy(*userData);
        Init();
        service->AdsDisabledStrategy(&strategy);
        std::vector<bool> changes;
        // Subscribed before Consent, because the stored state is reported during that step.
        service->AdsDisabledChanged.Subscribe([&](bool v) { changes.push_back(v); });
        Consent();
        EXPECT_EQ(service->AdsDisabled(), c.disabled);
        EXPECT_EQ(changes, c.disabled ? std::vector<bool>{true} : std::vector<bool>{});
        if (c.disabled) {
            EXPECT_EQ(proxy->properties.back(), (std::pair<std::string, std::string>{"noads", "true"}));
            // The banner is removed first, and only then does the provider get the consent
            // together with the disabled mark.
            EXPECT_EQ(provider.log.front(), "DestroyBanner");
            EXPECT_EQ(provider.log[1], "SetConsent true disabled");
        }
        // Writes back the state the service already has. The change count stays as it was, but the
        // stored value is normalised: 2 or a missing key becomes 0.
        service->AdsDisabled(c.disabled);
        EXPECT_EQ(changes.size(), c.disabled ? 1u : 0u);
        EXPECT_EQ(userData->GetInt(DefaultAdsDisabledStrategy::AdsDisabledKey), c.disabled ? 1 : 0);
        // The strategy is a local of this pass and the service was given its address, so it is
        // detached before it goes out of scope.
        service->AdsDisabledStrategy(nullptr);
    }
}

// While ads are disabled, a banner request leaves no trace in the provider's log. Enabling them
// again brings the banner back without a new request, and outside an active game ShowBanner does
// nothing.
TEST_F(AdFlows, TheBannerFollowsTheGameAndTheNoAdsStateInTheThemesColour) {
    Init();
    service->SetBannerBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});
    service->ShowBanner();
    EXPECT_EQ(provider.log, (std::vector<std::string>{"ShowBanner"}));
    service->AdsDisabled(true);
    service->ShowBanner();
    EXPECT_EQ(provider.log, (std::vector<std::string>{"ShowBanner", "DestroyBanner"}));
    service->AdsDisabled(false);
    EXPECT_EQ(provider.log.back(), "ShowBanner");
    App().isActiveGame(false);
    // Cleared after the game is made inactive, so that only the following request can add an
    // entry.
    provider.log.clear();
    service->ShowBanner();
    EXPECT_TRUE(provider.log.empty());
    EXPECT_EQ(service->BannerBackgroundColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

// Each change of the pause state is passed on once. After Deinit the service must no longer
// listen, so a further pause leaves the log at two entries.
TEST_F(AdFlows, ThePauseReachesTheProvider) {
    Init();
    paused.IsPaused(true);
    paused.IsPaused(false);
    EXPECT_EQ(provider.log, (std::vector<std::string>{"Pause true", "Pause false"}));
    service->Deinit();
    paused.IsPaused(true);
    EXPECT_EQ(provider.log.size(), 2u);
}

// Needs no service, hence TEST without a fixture. A null location still prints its label, with
// empty quotes.
TEST(AdCallParametersText, NamesTheThreeFieldsInOrderAndNullsAreEmpty) {
    EXPECT_EQ(AdCallParameters("level", nullptr, "x").ToString(),
              "Feature: \"level\", AdLocation: \"\", Details: \"x\"");
}

// What ends the ad-free period, by remaining seconds and skips.
TEST_F(AdFlows, TheAdTriggerTable) {
    Init();
    // Reads the same contexts, config and service as the fixture, so the changes made below show
    // up in its answers.
    AdsTrackingContextAdapter tracking(Contexts::sharedInstance(), appConfig, *service);
    struct Case {
        double elapsed;
        int skipped;
        const char* trigger;
    };
    appConfig.adFreeSkips = 3;
    // With three skips required, 70 seconds outlast the period and 10 don't. So 70 with 1 skip
    // gives only seconds, 10 with 3 gives only skips, and 10 with 1 gives an empty trigger.
    for (const Case& c :
         {Case{70, 1, "seconds"}, Case{70, 3, "seconds + skips"}, Case{10, 3, "skips"}, Case{10, 1, ""}}) {
        engine::DateTime::SetUtcNowForTests(time.base.AddSeconds(c.elapsed));
        App().ReplaceSkippedInterstitial(c.skipped);
        EXPECT_EQ(tracking.GetAdTrigger(), c.trigger) << c.elapsed << "/" << c.skipped;
    }
    // Right after a fresh start with no skips to wait for: "skips".
    appConfig.adFreeSkips = 0;
    // Back to the start of the period, since the loop left the clock 10 seconds in. Seconds remain
    // but no skips do, so the skips alone count as the trigger.
    engine::DateTime::SetUtcNowForTests(time.base);
    App().ReplaceSkippedInterstitial(0);
    EXPECT_EQ(tracking.GetRemainingAdFreeSkips(), 0);
    EXPECT_GT(tracking.GetRemainingAdFreeSeconds(), 0.0f);
    EXPECT_EQ(tracking.GetAdTrigger(), "skips");
}

}  // namespace
}  // namespace corvane::adstest
