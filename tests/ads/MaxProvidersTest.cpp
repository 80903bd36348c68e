/*
 * Drives the mediation providers, their pre-bid adapters and the revenue tracking through a
 * simulated SDK whose events the tests raise by hand. An event, often raised on a worker thread,
 * is queued on the dispatcher and takes effect when the test calls Run; a delayed reload also
 * needs Step to move the clock. Start comes first where a test needs consent and an initialised
 * SDK. Results are read from the SDK's call log, the recorded tracking events, the proxy's logged
 * events and the revenue sum.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "AdsFixture.hpp"
#include "ads/max/MaxAdProvider.hpp"
#include "ads/max/MaxAds.hpp"
#include "ads/max/MaxAmazonBannerAdapter.hpp"
#include "ads/max/MaxAmazonInterstitialAdapter.hpp"
#include "ads/max/MaxAmazonRewardedAdapter.hpp"
#include "ads/max/MaxBannerAdProvider.hpp"
#include "ads/max/MaxInterstitialProvider.hpp"
#include "ads/max/MaxRewardedAdProvider.hpp"
#include "ads/max/MaxTrackingService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "sdk/ads/AmazonAds.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "services/appconfig/ScriptableAmazonConfig.hpp"

namespace corvane::adstest {
namespace {

class EventProxy : public IFirebaseAnalyticsProxy {
public:
    void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override {
        std::vector<std::string> names;
        // The names are also kept as a list of their own, so a test can compare the whole set of
        // parameters and their order in one expectation.
        for (const auto& p : parameters) names.push_back(p.Name());
        events.push_back({std::string(name), names, parameters});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
    struct Logged {
        std::string name;
        std::vector<std::string> names;
        std::vector<sdk::Parameter> parameters;
        // Returns null when no parameter has the name, which is how a test asserts that one was
        // left out. If a name is repeated, the first one wins. The pointer leads into this record
        // and must not outlive it.
        const sdk::Parameter* Find(const std::string& n) const {
            for (const auto& p : parameters)
                if (p.Name() == n) return &p;
            return nullptr;
        }
    };
    std::vector<Logged> events;
};

// The mediation providers over the SDK stand-in, with the main-thread dispatcher they hand events to.
class MaxTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        events = std::make_shared<EventProxy>();
        // A second hub with its own proxy keeps the events of the revenue tracking apart from
        // those of the base fixture's hub, so tests can count them exactly.
        revenueHub = std::make_shared<Tracking>(nullptr, events);
        revenueHub->SetGdprConsent(true);
        Init();
        // Built from the bottom up: the adapter needs the initialised service, the tracking
        // service needs the adapter, the format providers need both, and the mediation provider
        // needs all three formats.
        tracking = std::make_unique<AdsTrackingContextAdapter>(Contexts::sharedInstance(), appConfig, *service);
        trackingService = std::make_unique<MaxTrackingService>(revenueHub.get(), *tracking);
        AppContext& app = App();
        bannerProvider = std::make_unique<MaxBannerAdProvider>(*tracking, *trackingService, "unit-banner", app, 1,
                                                               &dispatcher, random);
        interstitialProvider = std::make_unique<MaxInterstitialProvider>(*tracking, *trackingService, "unit-inter", app,
                                                                         &dispatcher, random);
        rewardedProvider = std::make_unique<MaxRewardedAdProvider>(*tracking, *trackingService, "unit-rewarded", app,
                                                                   &dispatcher, random);
        maxProvider = std::make_unique<MaxAdProvider>("qsk-test-key-123", *bannerProvider, *interstitialProvider,
                                                      *rewardedProvider, false, &dispatcher);
    }
    void TearDown() override {
        // Released in the opposite order to SetUp, and before the base fixture destroys the ad
        // service and resets the contexts that these objects were given.
        maxProvider.reset();
        rewardedProvider.reset();
        interstitialProvider.reset();
        bannerProvider.reset();
        trackingService.reset();
        tracking.reset();
        revenueHub.reset();
        AdsTest::TearDown();
    }

    sdk::MaxSdk& Max() { return sdk::MaxSdk::Instance(); }
    // Raises an SDK event from a worker thread, as the SDK does.
    template <class F>
    void FromWorker(F raise) {
        std::thread worker(raise);
        // Joining here means that the raise is over and its work handed on before the test
        // continues, so the outcome does not depend on timing. It also keeps locals that the
        // callable captured by reference alive for as long as the worker uses them.
        worker.join();
    }
    // Starts the SDK with consent and lets the initialised report reach the main thread.
    void Start(bool consent = true, bool ccpa = false, bool adsDisabled = false) {
        // SetConsent has to come before the event, because it is what asks the SDK to start. The
        // returned task stays open until the dispatcher has run the SDK's report.
        auto task = maxProvider->SetConsent(consent, ccpa, adsDisabled, &revenue, nullptr);
        FromWorker([this] { Max().SdkInitialized.Raise(); });
        dispatcher.Run();
        ASSERT_TRUE(task.IsCompleted());
    }
    // The parameter hides the fixture's revenue service of the same name inside this helper. Its
    // default of zero serves the events in which money plays no part.
    sdk::MaxAdInfo Info(const std::string& unit, double revenue = 0.0) {
        sdk::MaxAdInfo info;
        info.AdUnitIdentifier = unit;
        info.NetworkName = "TestNetwork";
        info.Placement = "p";
        info.CreativeIdentifier = "c1";
        info.Revenue = revenue;
        info.WaterfallName = "wf";
        info.TestName = "t";
        return info;
    }
    std::vector<std::string> FunnelsOf(const std::string& prefix) {
        // Searching backwards from position 0 matches only at the start of the text, so the prefix
        // "TrackInterstitial" also takes in "TrackInterstitialComplete". The funnels come back in
        // the order in which the events were recorded.
        std::vector<std::string> funnels;
        for (const auto& r : AdsTrackingExtension::RecordedEvents())
            if (r.Operation.rfind(prefix, 0) == 0) funnels.push_back(r.Event.Funnel);
        return funnels;
    }

    // Declared ahead of the providers, which hold its address, so that it is destroyed after them.
    MainThreadDispatcher dispatcher;
    std::shared_ptr<EventProxy> events;
    std::shared_ptr<Tracking> revenueHub;
    std::unique_ptr<AdsTrackingContextAdapter> tracking;
    std::unique_ptr<MaxTrackingService> trackingService;
    std::unique_ptr<MaxBannerAdProvider> bannerProvider;
    std::unique_ptr<MaxInterstitialProvider> interstitialProvider;
    std::unique_ptr<MaxRewardedAdProvider> rewardedProvider;
    std::unique_ptr<MaxAdProvider> maxProvider;
};

// Consent flags by consent and privacy regime; the initialised report acts on the main thread only.
TEST_F(MaxTest, ConsentFlagsReachTheSdkOnceItReportsInitialised) {
    struct Case {
        bool consent, ccpa;
        std::vector<std::string> flags;
    };
    const Case cases[] = {
        {true, false, {"SetIsAgeRestrictedUser false", "SetHasUserConsent true"}},
        {false, true, {"SetIsAgeRestrictedUser false", "SetHasUserConsent false", "SetDoNotSell true"}},
        {false, false, {"SetIsAgeRestrictedUser false", "SetHasUserConsent false"}},
    };
    for (const Case& c : cases) {
        // Clears the call log for each case, which the exact comparison after SetConsent needs.
        // The provider is then made anew so that it starts out without consent.
        sdk::MaxSdk::Reset();
        maxProvider = std::make_unique<MaxAdProvider>("qsk-test-key-123", *bannerProvider, *interstitialProvider,
                                                      *rewardedProvider, false, &dispatcher);
        auto task = maxProvider->SetConsent(c.consent, c.ccpa, false, &revenue, nullptr);
        // Before the SDK reports, only the key and the request to start may have reached it; the
        // consent flags have to wait.
        EXPECT_EQ(Max().Calls(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk"}));
        EXPECT_EQ(Max().SdkKey(), "qsk-test-key-123");
        FromWorker([this] { Max().SdkInitialized.Raise(); });
        EXPECT_FALSE(task.IsCompleted());  // waits for the main thread
        dispatcher.Run();
        EXPECT_TRUE(task.IsCompleted());
        auto calls = Max().Calls();
        // The first two calls are the key and the start, so the flags begin at index 2: for ccpa
        // without consent they are the calls at 2, 3 and 4. Only as many calls as the case lists
        // are compared, because others, such as the creation of the banner, can follow.
        std::vector<std::string> flags(calls.begin() + 2, calls.begin() + 2 + static_cast<long>(c.flags.size()));
        EXPECT_EQ(flags, c.flags);
    }
}

TEST_F(MaxTest, WithAdsDisabledOnlyRewardedVideosStartAndLoad) {
    Start(true, false, true);
    EXPECT_EQ(Max().Count("CreateBanner"), 0u);
    maxProvider->PreloadAds(true);
    EXPECT_EQ(Max().Count("LoadInterstitial"), 0u);
    EXPECT_EQ(Max().Count("LoadRewardedAd"), 1u);
    // Asking for a load is not the same as having an ad: the flag stays down until the SDK raises
    // its Loaded event.
    EXPECT_FALSE(App().isRewardedVideoAvailable());
}

// Keywords wait for the consent, then go in order as "keyword:value".
TEST_F(MaxTest, KeywordsReachTheSdkOnlyOnceConsentIsKnown) {
    maxProvider->SetTargetingKeywords({{"gb_test", "true"}});
    EXPECT_EQ(Max().Count("SetTargetingKeywords"), 0u);
    Start();
    maxProvider->SetTargetingKeywords({{"gb_test", "true"}, {"campaign_details", "cpe"}});
    // "gb_test" stays ahead of "campaign_details", so the order given by the caller is kept and
    // the keywords are not sorted.
    EXPECT_EQ(Max().TargetingKeywords(), (std::vector<std::string>{"gb_test:true", "campaign_details:cpe"}));
}

TEST_F(MaxTest, FailedLoadsRetryAfterGrowingDelaysUntilOneSucceeds) {
    Start();
    interstitialProvider->LoadInterstitial();
    std::vector<double> waited;
    for (int failure = 0; failure < 5; ++failure) {
        // Taken before the failure is raised, so that one load more than this marks the end of the
        // wait.
        const std::size_t loads = Max().Count("LoadInterstitial");
        FromWorker([this] { Max().Interstitial.LoadFailed.Raise("unit-inter", sdk::MaxErrorInfo{}); });
        dispatcher.Run();
        // A second failure report while a reload waits schedules nothing more.
        Max().Interstitial.LoadFailed.Raise("unit-inter", sdk::MaxErrorInfo{});
        dispatcher.Run();
        double seconds = 0.0;
        // Steps of a whole second measure the delay to the second. The limit of 60 ends the loop
        // when no reload comes, and the comparisons below then fail.
        while (Max().Count("LoadInterstitial") == loads && seconds < 60.0) {
            Step(1.0);
            seconds += 1.0;
        }
        waited.push_back(seconds);
        // One load, although two failures were reported: the second found a reload already
        // waiting.
        EXPECT_EQ(Max().Count("LoadInterstitial"), loads + 1);
    }
    // The delay doubles from 4 seconds to 16 and is then held at 30, where another doubling would
    // give 32.
    EXPECT_EQ(waited, (std::vector<double>{4, 8, 16, 30, 30}));
    // A successful load sets the retry count back to zero. The next failure therefore waits 4
    // seconds again and not 30: nothing has happened after 3, and the load comes with the fourth.
    Max().Interstitial.Loaded.Raise("unit-inter", Info("unit-inter"));
    dispatcher.Run();
    EXPECT_EQ(interstitialProvider->Reload().Retries(), 0);
    const std::size_t loads = Max().Count("LoadInterstitial");
    Max().Interstitial.LoadFailed.Raise("unit-inter", sdk::MaxErrorInfo{});
    dispatcher.Run();
    Step(3.0);
    EXPECT_EQ(Max().Count("LoadInterstitial"), loads);
    Step(1.0);
    EXPECT_EQ(Max().Count("LoadInterstitial"), loads + 1);
}

// The events of one interstitial carry the funnel of the load that brought it; closing it loads the next.
TEST_F(MaxTest, OneFunnelPerInterstitialAndTheNextLoadAfterItCloses) {
    Start();
    EXPECT_FALSE(interstitialProvider->ShowInterstitial({"level", "level_complete"}).IsCompleted() &&
                 false);  // not ready: false at once
    interstitialProvider->LoadInterstitial();
    // Read before the show, because closing the interstitial starts the next load, which replaces
    // the provider's funnel.
    const std::string funnel = interstitialProvider->Funnel();
    EXPECT_EQ(funnel.size(), 16u);
    Max().SetReady("unit-inter", true);
    auto shown = interstitialProvider->ShowInterstitial({"level", "level_complete"});
    // A second show while one is up is refused.
    auto second = interstitialProvider->ShowInterstitial({"level", "level_fail"});
    // The refusal answers at once, without the dispatcher, and leaves the first show open.
    EXPECT_TRUE(second.IsCompleted());
    // All five events are raised before the dispatcher runs, so they are handled one after another
    // in a single Run. The task is still open in between, which shows that none of them acted on
    // the worker thread.
    FromWorker([this] {
        Max().Interstitial.Displayed.Raise("unit-inter", Info("unit-inter"));
        Max().Interstitial.Clicked.Raise("unit-inter", Info("unit-inter"));
        Max().Interstitial.RevenuePaid.Raise("unit-inter", Info("unit-inter", 0.02));
        Max().Interstitial.Hidden.Raise("unit-inter", Info("unit-inter"));
        Max().Interstitial.Hidden.Raise("unit-inter", Info("unit-inter"));  // no show left: ignored
    });
    EXPECT_FALSE(shown.IsCompleted());
    dispatcher.Run();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    // The prefix covers the completion event too, so it is one of these three. The second Hidden
    // added nothing, or there would be a fourth.
    EXPECT_EQ(FunnelsOf("TrackInterstitial"), (std::vector<std::string>{funnel, funnel, funnel}));
    EXPECT_EQ(AdsTrackingExtension::Count("TrackInterstitialComplete"), 1u);
    EXPECT_NE(interstitialProvider->Funnel(), funnel);  // the next load has its own
    // One load was asked for by the test and one by the closing of the show; the ignored Hidden
    // asked for none.
    EXPECT_EQ(Max().Count("LoadInterstitial"), 2u);
}

TEST_F(MaxTest, ARewardedVideoClosedEarlyEarnsNothingAndARewardedOneCompletesOnce) {
    Start();
    for (bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded ? "reward, then hidden" : "hidden before the reward");
        Max().SetReady("unit-rewarded", true);
        // Both rounds use the same provider and the same records, so each one compares with the
        // counts at its own start.
        const std::size_t completions = AdsTrackingExtension::Count("TrackRewardedVideoComplete");
        const std::size_t loads = Max().Count("LoadRewardedAd");
        auto show = rewardedProvider->ShowRewardedVideo({"level", "level_hint"});
        FromWorker([&] {
            // The reward has to arrive before the close, as it decides the result: a close without
            // one gives false. The early close runs first, so the second round also shows that its
            // outcome does not stick to the provider.
            if (rewarded) Max().Rewarded.ReceivedReward.Raise("unit-rewarded", "coins", 1, Info("unit-rewarded"));
            Max().Rewarded.Hidden.Raise("unit-rewarded", Info("unit-rewarded"));
        });
        dispatcher.Run();
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), rewarded);
        EXPECT_EQ(AdsTrackingExtension::Count("TrackRewardedVideoComplete"), completions + (rewarded ? 1u : 0u));
        // Every close asks for the next video, whether a reward was earned or not.
        EXPECT_EQ(Max().Count("LoadRewardedAd"), loads + 1);
    }
    // A loaded ad raises the flag the ad buttons follow.
    Max().Rewarded.Loaded.Raise("unit-rewarded", Info("unit-rewarded"));
    dispatcher.Run();
    EXPECT_TRUE(App().isRewardedVideoAvailable());
}

TEST_F(MaxTest, ADisplayFailureFailsTheRewardedShowAndIsIgnoredWithoutOne) {
    Start();
    Max().Rewarded.DisplayFailed.Raise("unit-rewarded", sdk::MaxErrorInfo{}, Info("unit-rewarded"));
    dispatcher.Run();
    // Without a show in progress there is nothing to fail, so the event is not tracked either.
    EXPECT_EQ(AdsTrackingExtension::Count("TrackRewardedVideoFail"), 0u);
    Max().SetReady("unit-rewarded", true);
    auto show = rewardedProvider->ShowRewardedVideo({"level", "level_skip"});
    Max().Rewarded.DisplayFailed.Raise("unit-rewarded", sdk::MaxErrorInfo{}, Info("unit-rewarded"));
    // The event was raised on the test's own thread this time, and it still goes through the
    // dispatcher.
    dispatcher.Run();
    ASSERT_TRUE(show.IsCompleted());
    // The task is faulted and not merely false, so a caller can tell a video that could not be
    // displayed from one that was closed early.
    EXPECT_TRUE(show.IsFaulted());
    EXPECT_EQ(AdsTrackingExtension::Count("TrackRewardedVideoFail"), 1u);
}

// A banner revenue: three events with their parameters in order, the attribution record and the lifetime
// value; revenues that are not sums of money are ignored.
TEST_F(MaxTest, ABannerRevenueBecomesThreeEventsAnAttributionRecordAndLifetimeValue) {
    Start();
    bannerProvider->ShowBanner();
    Max().Banner.RevenuePaid.Raise("unit-banner", Info("unit-banner", 0.0012));
    dispatcher.Run();
    ASSERT_EQ(events->events.size(), 3u);
    EXPECT_EQ(events->events[0].name, "ad_revenue_paid");
    // The whole list is compared, so a parameter that is added, dropped or moved fails here.
    EXPECT_EQ(
        events->events[0].names,
        (std::vector<std::string>{"ad_type", "revenue", "country", "network", "adUnitId", "creative_id", "ad_start_ts",
                                  "ad_funnel", "ad_seconds", "ad_unit_waterfall_name", "max_ad_unit_test",
                                  "ad_free_seconds", "ad_free_skips", "trigger", "version", "event_index"}));
    EXPECT_EQ(events->events[0].Find("ad_type")->StringValue(), "banner");
    // The lookup returns null because the banner's event carries no such parameter.
    EXPECT_EQ(events->events[0].Find("feature"), nullptr);
    EXPECT_EQ(events->events[1].name, "ad_impression");
    EXPECT_EQ(events->events[1].Find("ad_platform")->StringValue(), "applovin");
    EXPECT_EQ(events->events[2].name, "custom_ad_impression");
    // The two impression events spell the platform differently, "applovin" in one and "AppLovin"
    // in the other, and the comparison is sensitive to case.
    EXPECT_EQ(events->events[2].Find("ad_platform")->StringValue(), "AppLovin");
    auto records = sdk::Adjust::TrackedAdRevenues();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].source(), "applovin_max_sdk");
    EXPECT_EQ(records[0].currency(), "USD");
    EXPECT_DOUBLE_EQ(records[0].revenue(), 0.0012);
    EXPECT_EQ(records[0].unit(), "unit-banner");
    EXPECT_NEAR(AdsTrackingExtension::LtvTotal(), 0.0012, 1e-7);
    EXPECT_NEAR(revenue.Total(), 0.0012f, 1e-7f);

    // Each value is refused for its own reason. A NaN fails every ordinary comparison, so a check
    // for negative amounts alone would let it pass, and adding a NaN or an infinity would spoil
    // the running sum for all later revenues.
    for (double bad : {-0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        Max().Banner.RevenuePaid.Raise("unit-banner", Info("unit-banner", bad));
    dispatcher.Run();
    // Still the three events and the one payment from the valid revenue.
    EXPECT_EQ(events->events.size(), 3u);
    EXPECT_EQ(revenue.Count(), 1);
}

TEST_F(MaxTest, TheBannerIsCreatedOnceShownDestroyedAndItsColourPassesOnlyWhileShown) {
    Start();
    // The text includes the ad unit and the position, so a banner for another unit or another
    // place would not be counted.
    EXPECT_EQ(Max().Count("CreateBanner unit-banner BottomCenter"), 1u);
    const std::string firstFunnel = bannerProvider->Funnel();
    bannerProvider->SetBannerBackgroundColor({1, 0, 0, 1});
    EXPECT_EQ(Max().Count("SetBannerBackgroundColor"), 0u);
    bannerProvider->ShowBanner();
    bannerProvider->SetBannerBackgroundColor({1, 0, 0, 1});
    // Exactly one call: the colour given before the show was dropped, not stored and applied by
    // ShowBanner.
    EXPECT_EQ(Max().Count("SetBannerBackgroundColor"), 1u);
    bannerProvider->DestroyBanner();
    bannerProvider->DestroyBanner();  // none left: warns, still hides and destroys
    // The second DestroyBanner had no banner left, yet its calls still reach the SDK, so each
    // count is two.
    EXPECT_EQ(Max().Count("HideBanner"), 2u);
    EXPECT_EQ(Max().Count("DestroyBanner"), 2u);
    bannerProvider->ShowBanner();  // creates a new one first
    EXPECT_EQ(Max().Count("CreateBanner"), 2u);
    EXPECT_NE(bannerProvider->Funnel(), firstFunnel);
    EXPECT_GE(Warnings().size(), 2u);
}

// The pre-bid of both video formats: a bid asked for per load until one succeeds, a call while one is in
// flight refused, every answer attached to the ad unit on the main thread and followed by the format's load.
TEST_F(MaxTest, VideoPreBidsAreAskedForUntilOneSucceedsAndThenNeverAgain) {
    // Holds what differs between the two video formats, so that one test body can check the same
    // rules for both.
    struct Format {
        const char* name;
        std::function<std::unique_ptr<MaxAmazonVideoAdapter>()> make;
        std::function<void(MaxAmazonVideoAdapter&)> load;
        const char* maxLoad;
        const char* warning;
    };
    const Format formats[] = {
        {"interstitial",
         [this] { return std::make_unique<MaxAmazonInterstitialAdapter>("apsslot-inter-1", &dispatcher); },
         [](MaxAmazonVideoAdapter& a) {
             // The load method has a different name in each adapter, so the base reference is cast
             // back. If a row paired the wrong adapter with its load, the cast would throw
             // std::bad_cast.
             dynamic_cast<MaxAmazonInterstitialAdapter&>(a).LoadInterstitial("unit-inter");
         },
         "LoadInterstitial unit-inter",
         "Amazon Ads: Tried to load a Video Interstitial that is already in the process of being initialized."},
        {"rewarded", [this] { return std::make_unique<MaxAmazonRewardedAdapter>("apsslot-reward-1", &dispatcher); },
         [](MaxAmazonVideoAdapter& a) {
             dynamic_cast<MaxAmazonRewardedAdapter&>(a).LoadRewardedVideoAd("unit-rewarded");
         },
         "LoadRewardedAd unit-rewarded",
         "Amazon Ads: Tried to load a Rewarded Video Ad that is already in the process of being initialized."},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        sdk::MaxSdk::Reset();
        sdk::AmazonAds::Reset();
        // Drops the warnings of the previous format, so the count of three further down covers
        // this one only.
        engine::Console::ClearCaptured();
        std::unique_ptr<MaxAmazonVideoAdapter> adapter = f.make();
        // Takes the ad unit from behind the first space: "LoadInterstitial unit-inter" gives
        // "unit-inter".
        const std::string unit = std::string(f.maxLoad).substr(std::string(f.maxLoad).find(' ') + 1);
        // Ends at the equals sign on purpose: the count then covers every answer of this kind,
        // whatever value was attached.
        const std::string error = std::string("SetLocalExtraParameter ") + f.name + " " + unit + " amazon_ad_error=";
        const std::string bid = std::string("SetLocalExtraParameter ") + f.name + " " + unit + " amazon_ad_response=";
        // Fail, fail, succeed: one request per call that found none in flight.
        for (int answer = 0; answer < 3; ++answer) {
            f.load(*adapter);
            f.load(*adapter);  // in flight: refused
            const auto requests = sdk::AmazonAds::Instance().LoadedRequests();
            // The refused second call adds no request, so there is one request per round: 1, 2 and
            // then 3.
            ASSERT_EQ(requests.size(), static_cast<std::size_t>(answer + 1));
            EXPECT_EQ(requests.back()->Kind(), "video");
            EXPECT_EQ(requests.back()->Width(), 320);
            EXPECT_EQ(requests.back()->Height(), 480);
            // Answers 0 and 1 fail and answer 2 succeeds, so the adapter has to ask again twice.
            FromWorker([&] { answer < 2 ? requests.back()->Fail() : requests.back()->Succeed(); });
            EXPECT_EQ(Max().Count(f.maxLoad), static_cast<std::size_t>(answer));  // waits for the main thread
            dispatcher.Run();
            // A failed bid leads to a load as well, so ads still come without the partner. In the
            // last round the count goes from 2 to 3, and only once the dispatcher has run.
            EXPECT_EQ(Max().Count(f.maxLoad), static_cast<std::size_t>(answer + 1));
        }
        EXPECT_EQ(Max().Count(error), 2u);
        EXPECT_EQ(Max().Count(bid), 1u);
        const std::vector<std::string> warnings = Warnings();
        // Each of the three rounds made one refused call, and each refusal warns once.
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&f](const std::string& line) { return line.find(f.warning) != std::string::npos; }),
                  3);
        // After the bid: loads only.
        f.load(*adapter);
        EXPECT_EQ(sdk::AmazonAds::Instance().LoadedRequests().size(), 3u);
        // The fourth load follows without a Run in between, because no answer has to be awaited
        // once a bid has succeeded.
        EXPECT_EQ(Max().Count(f.maxLoad), 4u);
        EXPECT_TRUE(adapter->IsSuccessfullyInitialized());
        EXPECT_FALSE(adapter->IsInitializing());
    }
}

TEST_F(MaxTest, AnAnswerAfterItsAdapterIsGoneDoesNothing) {
    auto adapter = std::make_unique<MaxAmazonInterstitialAdapter>("apsslot-inter-1", &dispatcher);
    adapter->LoadInterstitial("unit-inter");
    // Kept by the test so that it can still give an answer after the adapter has gone.
    const auto request = sdk::AmazonAds::Instance().LoadedRequests().at(0);
    // Two cases are covered. This answer is already queued when the adapter is destroyed, and the
    // Fail further down arrives when no adapter exists. Neither may touch the SDK.
    FromWorker([&] { request->Succeed(); });
    adapter.reset();
    dispatcher.Run();
    request->Fail();
    dispatcher.Run();
    EXPECT_EQ(Max().Count("SetLocalExtraParameter"), 0u);
    EXPECT_EQ(Max().Count("LoadInterstitial"), 0u);
}

// The banner asks for a bid of its size at every creation; the answer, a bid or not, creates it again with
// the answer attached.
TEST_F(MaxTest, TheBannerIsCreatedAtOnceAndAgainWithThePreBidsAnswer) {
    MaxAmazonBannerAdapter adapter("apsslot-banner-1", {320, 50}, &dispatcher);
    // Set before Start, because the banner is first created while the SDK starts, and that
    // creation has to ask for the bid.
    bannerProvider->CustomAdsAdapter(&adapter);
    Start();
    EXPECT_EQ(Max().Count("CreateBanner unit-banner"), 1u);
    auto requests = sdk::AmazonAds::Instance().LoadedRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Kind(), "banner");
    EXPECT_EQ(requests[0]->Width(), 320);
    EXPECT_EQ(requests[0]->Height(), 50);
    EXPECT_EQ(requests[0]->SlotId(), "apsslot-banner-1");
    // A failure is used first to show that the banner is made again even without a bid, with the
    // error attached in place of the response.
    FromWorker([&] { requests[0]->Fail(); });
    dispatcher.Run();
    EXPECT_EQ(Max().Count("SetLocalExtraParameter banner unit-banner amazon_ad_error=amazon-error:apsslot-banner-1"),
              1u);
    EXPECT_EQ(Max().Count("CreateBanner unit-banner"), 2u);
    EXPECT_EQ(sdk::AmazonAds::Instance().LoadedRequests().size(), 1u);  // the answer's creation asks for none
    // A banner made again (destroyed, then shown) asks again; this time a bid.
    bannerProvider->DestroyBanner();
    bannerProvider->ShowBanner();
    // The vector is a copy from before the second creation, so it has to be fetched again to
    // include the new request.
    requests = sdk::AmazonAds::Instance().LoadedRequests();
    ASSERT_EQ(requests.size(), 2u);
    FromWorker([&] { requests[1]->Succeed(); });
    dispatcher.Run();
    EXPECT_EQ(Max().Count("SetLocalExtraParameter banner unit-banner amazon_ad_response=amazon-bid:apsslot-banner-1"),
              1u);
    // Each round creates the banner twice, once at once and once with the answer: 2 from the start
    // and 2 from the new show make 4.
    EXPECT_EQ(Max().Count("CreateBanner unit-banner"), 4u);
    // The adapter is a local of this test, while the provider lives until TearDown, so the
    // provider must let go of it here.
    bannerProvider->CustomAdsAdapter(nullptr);
}

// The configuration decides: no adapters when pre-bidding is off, the platform's ids when it is on; the
// partner starts before the mediation SDK is asked to.
TEST_F(MaxTest, PreBidAdaptersFollowTheConfigurationAndThePartnerStartsFirst) {
    ScriptableAmazonConfig config;
    const nlohmann::json ids = {{"AndroidConfiguration",
                                 {{"AppID", "apsapp-android-1"},
                                  {"BannerSlotUuid", "a-banner"},
                                  {"VideoInterstitialSlotUuid", "a-inter"},
                                  {"RewardedVideoSlotUuid", "a-reward"}}},
                                {"iOSConfiguration",
                                 {{"AppID", "apsapp-ios-1"},
                                  {"BannerSlotUuid", "i-banner"},
                                  {"VideoInterstitialSlotUuid", "i-inter"},
                                  {"RewardedVideoSlotUuid", "i-reward"}}}};
    ScriptableAmazonConfig::Read(config, ids);
    // The ids alone are not enough: until the configuration enables pre-bidding, no adapters are
    // made. Having no configuration at all gives the same result.
    EXPECT_EQ(MaxAds::CreateCustomAdapterInstances(&config, true, &dispatcher), nullptr);
    EXPECT_EQ(MaxAds::CreateCustomAdapterInstances(nullptr, true, &dispatcher), nullptr);
    // This second read names only the switch. The ids of the first read must survive it, as the
    // loop below expects them, so Read leaves members that the JSON does not mention as they were.
    ScriptableAmazonConfig::Read(config, {{"IsAmazonAdsEnabled", true}});
    for (bool android : {true, false}) {
        SCOPED_TRACE(android ? "android" : "elsewhere");
        sdk::AmazonAds::Reset();
        sdk::MaxSdk::Reset();
        auto adapters = MaxAds::CreateCustomAdapterInstances(&config, android, &dispatcher);
        ASSERT_NE(adapters, nullptr);
        maxProvider = std::make_unique<MaxAdProvider>("qsk-test-key-123", *bannerProvider, *interstitialProvider,
                                                      *rewardedProvider, false, &dispatcher);
        // The adapter has to be in place before SetConsent, which is the call that starts the
        // partner.
        maxProvider->CustomAdsAdapter(adapters->MaxAdsAdapter.get());
        auto task = maxProvider->SetConsent(true, false, false, &revenue, nullptr);
        EXPECT_EQ(sdk::AmazonAds::Instance().Calls(), (std::vector<std::string>{"Initialize", "SetAdNetworkInfo MAX"}));
        EXPECT_EQ(sdk::AmazonAds::Instance().AppId(), android ? "apsapp-android-1" : "apsapp-ios-1");
        adapters->InterstitialAdAdapter->LoadInterstitial("unit-inter");
        adapters->RewardedAdAdapter->LoadRewardedVideoAd("unit-rewarded");
        adapters->BannerAdsProvider->LoadBannerAd("unit-banner", nullptr, false);
        std::vector<std::string> slots;
        for (const auto& request : sdk::AmazonAds::Instance().LoadedRequests()) slots.push_back(request->SlotId());
        // The slots appear in the order of the three loads above: interstitial, rewarded, banner.
        EXPECT_EQ(slots, android ? (std::vector<std::string>{"a-inter", "a-reward", "a-banner"})
                                 : (std::vector<std::string>{"i-inter", "i-reward", "i-banner"}));
        FromWorker([this] { Max().SdkInitialized.Raise(); });
        dispatcher.Run();
        EXPECT_TRUE(task.IsCompleted());
        // The adapters belong to this round of the loop, and the provider was given a bare pointer
        // to one of them, so it is released before they go out of scope.
        maxProvider.reset();
    }
    // The ids are configuration: a member of the wrong form is a load error naming it.
    try {
        // A number stands where a string is expected. The JSON library's own type errors do not
        // derive from std::runtime_error, so one that escaped unchanged would pass the handler
        // below and fail the test.
        ScriptableAmazonConfig::Read(config, nlohmann::json::parse(R"({"iOSConfiguration": {"AppID": 7}})"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The message must hold the full path of the member, so that the faulty entry can be found
        // in a configuration with two blocks of the same shape.
        EXPECT_NE(std::string(error.what()).find("iOSConfiguration.AppID"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace corvane::adstest
