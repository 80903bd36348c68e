/*
 * Drives the lifetime-value service and the conversion-value service against a scripted HTTP
 * endpoint, with the UTC clock pinned and frames stepped by hand. Tests start the service
 * singleton through the fixture, let it send, then step frames until the answer has come back,
 * because work proceeds only while frames advance. Results are read from the user data, the
 * recorded analytics events and the request bodies kept by the endpoint. The conversion-value
 * fixture builds on the first one, so its service gets predictions from the same singleton and
 * endpoint. Install time, clock, stored values and singleton are shared state, so a test changes
 * them before the start that should see them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../common/LocalHttpServer.hpp"
#include "../common/StoreBackend.hpp"
#include "AnalyticsFixture.hpp"
#include "analytics/ltv/ConversionValueService.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "services/consent/GdprService.hpp"
#include "services/ltv/IPrivacyServiceContextsAdapter.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/time/TimeService.hpp"

using namespace corvane;
using corvane::testsupport::LocalHttpServer;
using corvane::testsupport::StepUntil;

namespace {

// Each count has a different value (5, 2, 3, 1), so two swapped members in the request body would
// show up in the comparison. The address stays writable because the server's URL is known only
// after it has started.
class FixedAdapter final : public IPrivacyServiceContextsAdapter {
public:
    int32_t TotalInterstitials() const override { return 5; }
    int32_t TotalInterstitialsFirstSession() const override { return 2; }
    int32_t TotalRewardedVideos() const override { return 3; }
    int32_t TotalRewardedVideosFirstSession() const override { return 1; }
    std::string LtvPredictionUrl() const override { return url; }
    std::string url;
};

// The prediction endpoint: answers with the scripted status and body and keeps what it was sent.
struct PredictionEndpoint {
    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::string> contentTypes;
    int status = 200;
    std::string answer =
        R"({"predictedLtv":0.75,"conversionValue":12,"conversionValueCoarse":"high","segment":"s2","modelVersion":"m9"})";

    // The handler runs on the server's side while the test steps frames, hence the lock around the
    // recorded vectors. It captures this, so the endpoint has to outlive the running server. Tests
    // change status and answer only while no request is under way.
    void Install(LocalHttpServer& server) {
        server.Server().Post("/predict", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
            contentTypes.push_back(req.get_header_value("Content-Type"));
            res.status = status;
            res.set_content(answer, "application/json");
        });
    }
    std::size_t Hits() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
};

class Ltv : public AnalyticsFixture {
protected:
    // Order matters here: the route is installed before the server starts, and the URL is taken
    // after. The clock stands 47 hours after install, which gives 169200 seconds since install and
    // lies just under the point where the fine conversion value is no longer reported.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        backend = std::make_unique<StoreBackend>("ltv");
        engine::Application::SetIdentifier("com.example.qor");
        // The value is day 20000 exactly at midnight, so the remainder by 4 is 0 and adding whole
        // days gives 1, 2 and so on.
        install = engine::DateTime::FromUnixSeconds(4 * 86400 * 5000);  // a day number that is a multiple of 4
        engine::DateTime::SetUtcNowForTests(install.Add(engine::TimeSpan::FromHours(47)));
        adapter = std::make_shared<FixedAdapter>();
        endpoint.Install(server);
        server.Start();
        adapter->url = server.Url("/predict");
    }
    // The server stops first, because its handler writes into the endpoint member, which is
    // destroyed before the server member. Clearing the pinned time keeps it from leaking into
    // tests that run later in the same process.
    void TearDown() override {
        server.Stop();
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        backend.reset();
        AnalyticsFixture::TearDown();
    }

    IBackendUserData& UserData() { return *backend->UserData(); }

    // Initializes the process-wide instance with fixed sources. It does not discard an existing
    // instance; a test that wants a real restart calls StaticReload first. The service works on
    // the fixture's own consent object, so a later change to gdpr is visible to it without another
    // start.
    LtvService& Start() {
        LtvService& service = LtvService::Instance();
        LtvRequestSources sources;
        sources.TotalSessions = [] { return 4; };
        sources.TotalSessionLength = [] { return 120.5f; };
        sources.TotalSessionLengthFirstSession = [] { return 60.25f; };
        sources.NotificationPermission = [] { return true; };
        sources.TrackingAuthorized = [] { return true; };
        sources.Platform = [] { return std::string("android"); };
        sources.Region = [] { return std::string("DE"); };
        service.Initialize(gdpr, adapter, hub.get(), &UserData(), sources, install, TimeService::Instance());
        return service;
    }

    std::unique_ptr<StoreBackend> backend;
    GdprService gdpr;
    std::shared_ptr<FixedAdapter> adapter;
    LocalHttpServer server;
    PredictionEndpoint endpoint;
    engine::DateTime install;
};

}  // namespace

TEST_F(Ltv, StoredAsAFloatAndReadBackAsTheFloatAfterARestart) {
    LtvService& service = Start();
    std::vector<double> changes;
    service.LtvChanged.Subscribe([&](LtvService&, double value) { changes.push_back(value); });
    service.Ltv(0.1);
    // The running service keeps the full double, while the store holds a float. After a restart
    // the value is therefore 0.1f widened to double, about 0.1000000015, and no longer equal to
    // 0.1.
    EXPECT_EQ(service.Ltv(), 0.1);
    EXPECT_EQ(UserData().GetFloat("Corvane.Ads.Ltv"), 0.1f);
    EXPECT_EQ(changes, std::vector<double>{0.1});

    LtvService::StaticReload();
    // Drops the events of the first run, so that the user_ltv event found below can only come from
    // the restart.
    proxy->events.clear();
    LtvService& restarted = Start();
    EXPECT_EQ(restarted.Ltv(), static_cast<double>(0.1f));
    // The start reports the value read back.
    const auto* event = FirebaseEvent("user_ltv");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Shape(event->parameters), "value:d,currency:s,version:i,event_index:i");
    EXPECT_EQ(event->parameters[0], sdk::Parameter("value", static_cast<double>(0.1f)));
    EXPECT_EQ(proxy->properties.back().first, "user_ltv");
}

// NaN, infinity and a negative number each read as 0, and the start also writes 0 back to the
// store, so the bad value does not survive to the next run.
TEST_F(Ltv, AStoredValueThatIsNotANonNegativeNumberReadsAsZero) {
    for (const float stored :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -2.0f}) {
        SCOPED_TRACE(stored);
        LtvService::StaticReload();
        UserData().SetFloat("Corvane.Ads.Ltv", stored, true);
        EXPECT_EQ(Start().Ltv(), 0.0);
        EXPECT_EQ(UserData().GetFloat("Corvane.Ads.Ltv"), 0.0f);
    }
}

// Without a registered function the caller's default is returned. With one, the function's return
// type must match the requested type: a double of 2.5 asked for as int32_t is not truncated to 2
// but raises std::invalid_argument naming both types.
TEST_F(Ltv, SuppliedValuesWithDefaultsAndTheInvalidCast) {
    LtvService& service = Start();
    EXPECT_EQ(service.RetrieveValue<int32_t>(LtvParam::MaxLevel, -1), -1);
    service.RegisterRetrievingFunction(LtvParam::MaxLevel, [] { return int32_t{7}; });
    EXPECT_EQ(service.RetrieveValue<int32_t>(LtvParam::MaxLevel, -1), 7);
    service.RegisterRetrievingFunction(LtvParam::SkinsUnlocked, [] { return 2.5; });
    try {
        service.RetrieveValue<int32_t>(LtvParam::SkinsUnlocked, 0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid cast for Ltv Request param SkinsUnlocked from type Double to Int32");
    }
}

// The whole body is compared as one string, so member order, spacing and number format are all
// part of the contract. Level values without a registered function appear as 0 rather than being
// left out. The fractions 120.5, 60.25 and 0.5 are exact in binary, so no rounding digits can
// appear in the text.
TEST_F(Ltv, TheRequestBodyIsCompactJsonInItsMemberOrder) {
    LtvService& service = Start();
    service.Ltv(0.5);
    service.RegisterRetrievingFunction(LtvParam::LevelStarts, [] { return int32_t{9}; });
    service.RegisterRetrievingFunction(LtvParam::MaxLevel, [] { return int32_t{6}; });
    std::optional<bool> succeeded;
    service.SendLtvPredictionRequest(
        [&](const std::optional<StavoWebResponse>& response) { succeeded = response && response->Success(); });
    ASSERT_TRUE(StepUntil([&] { return succeeded.has_value(); }));
    EXPECT_TRUE(*succeeded);
    ASSERT_EQ(endpoint.Hits(), 1u);
    const int64_t installSeconds = 4LL * 86400 * 5000;
    EXPECT_EQ(endpoint.bodies[0],
              R"({"gameBundleId":"com.example.qor","sessions":4,"idleCollects":0,"idleUpgrades":0,"inters":5,)"
              R"("intersFirstSession":2,"rewards":3,"rewardsFirstSession":1,"skinsUnlocked":0,"retries":0,)"
              R"("duration":120.5,"durationFirstSession":60.25,"levelStarts":9,"levelStartsFirstSession":0,)"
              R"("levelCompletes":0,"levelCompletesFirstSession":0,"maxLevel":6,"platform":"android",)"
              R"("country":"DE","notificationPermission":true,"trackingLimited":true,"firstOpenTime":)" +
                  std::to_string(installSeconds) + R"(,"secondsSinceInstall":169200,"userLtv":0.5})");
    EXPECT_EQ(endpoint.contentTypes[0], "application/json");
}

// The waits double: 3, 6 and 12 seconds. Tries fall at 0, 3 and 9, and the failure is reported at
// 21, since the wait after the third try also runs out before the callback. The callback still
// receives a response, one whose Success() is false.
TEST_F(Ltv, WithTheServiceDownItTriesThreeTimesThenReportsTheFailure) {
    endpoint.status = 503;
    LtvService& service = Start();
    auto& host = engine::FrameHost::Instance();
    const double start = host.Now();
    std::vector<double> tries;
    std::optional<double> failedAt;
    service.SendLtvPredictionRequest([&](const std::optional<StavoWebResponse>& response) {
        EXPECT_TRUE(response.has_value());
        EXPECT_FALSE(response->Success());
        failedAt = host.Now() - start;
    });
    // Each step advances host time by 0.01 s, while the short sleep gives the real server time to
    // answer. A try is stamped with host time when its hit is first noticed, so it can read
    // slightly late; the 0.3 s tolerance covers about 30 steps of that.
    while (!failedAt && host.Now() - start < 30.0) {
        host.Step(0.01);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        while (tries.size() < endpoint.Hits()) tries.push_back(host.Now() - start);
    }
    ASSERT_EQ(tries.size(), 3u);
    ASSERT_TRUE(failedAt.has_value());
    EXPECT_NEAR(tries[0], 0.0, 0.3);
    EXPECT_NEAR(tries[1], 3.0, 0.3);
    EXPECT_NEAR(tries[2], 9.0, 0.3);
    EXPECT_NEAR(*failedAt, 21.0, 0.3);
}

TEST_F(Ltv, NoRequestWithoutAnalyticsConsentOrToAPlainAddress) {
    struct Case {
        const char* name;
        GdprStatus analytics;
        std::string url;
    };
    const Case cases[] = {
        {"analytics refused", GdprStatus::OptOut, server.Url("/predict")},
        {"plain http to another host", GdprStatus::OptIn, "http://predict.example/v1"},
        {"no address", GdprStatus::OptIn, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdpr.GdprAnalytics(c.analytics);
        adapter->url = c.url;
        LtvService& service = Start();
        int completions = 0;
        // An empty response means that nothing was sent, unlike a failed request, which passes a
        // response. The count is checked right after the call without stepping a frame, so in
        // these cases the callback must run before SendLtvPredictionRequest returns, and exactly
        // once.
        service.SendLtvPredictionRequest([&](const std::optional<StavoWebResponse>& response) {
            EXPECT_FALSE(response.has_value());
            ++completions;
        });
        EXPECT_EQ(completions, 1);
    }
    // Gives a request that was started by mistake a few frames to reach the server before the hits
    // are counted.
    engine::FrameHost::Instance().StepFrames(5);
    EXPECT_EQ(endpoint.Hits(), 0u);
}

// The member is true when tracking is allowed, the reverse of what its name suggests. With
// authorization granted it starts as true, and refusing analytics consent turns it to false.
// Inverting it to suit the name would change what the server receives.
TEST_F(Ltv, TrackingLimitedKeepsItsWireMeaningOfTrackingAllowed) {
    LtvService& service = Start();
    EXPECT_TRUE(service.BuildLtvPredictionRequest().trackingLimited);
    gdpr.GdprAnalytics(GdprStatus::OptOut);
    EXPECT_FALSE(service.BuildLtvPredictionRequest().trackingLimited);
}

// A missing member or one of the wrong type costs only that member, which keeps its default while
// the others are still read: "twelve" leaves conversionValue at 0 but segment is "s". Text that is
// not JSON, or whose top level is an array, gives no result at all.
TEST_F(Ltv, PredictionAnswersAreReadLeniently) {
    CapturingSink& lines = *sink;
    struct Case {
        const char* body;
        bool read;
        float predicted;
        int32_t value;
        const char* segment;
    };
    const Case cases[] = {
        {R"({"predictedLtv":0.75,"conversionValue":12,"segment":"s2"})", true, 0.75f, 12, "s2"},
        {R"({"segment":"only"})", true, 0.0f, 0, "only"},
        {R"({"conversionValue":"twelve","segment":"s"})", true, 0.0f, 0, "s"},
        {"not json", false, 0, 0, ""},
        {"[1,2]", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto parsed = LtvPredictionResponse::Parse(c.body, hub->Logger());
        ASSERT_EQ(parsed.has_value(), c.read);
        if (!parsed) continue;
        EXPECT_EQ(parsed->predictedLtv, c.predicted);
        EXPECT_EQ(parsed->conversionValue, c.value);
        EXPECT_EQ(parsed->segment, c.segment);
    }
    EXPECT_TRUE(
        lines.Has(spdlog::level::warn,
                  "LtvPredictionResponse: member \"conversionValue\" has the wrong type; it keeps its default."));
}

namespace {

class ConversionValue : public Ltv {
protected:
    // Reads install at the time of the call, so a test that needs another install day moves it
    // beforehand. It also runs Start(), which initializes the LTV singleton again.
    std::unique_ptr<ConversionValueService> Create(bool firstSession) {
        ConversionValueService::Settings settings;
        settings.LtvPredictionApiVersion = "v3";
        settings.IsFirstSession = firstSession;
        settings.AppInstallDateTime = install;
        settings.Region = [] { return std::string("DE"); };
        return std::make_unique<ConversionValueService>(settings, TimeService::Instance(), Start(), *hub);
    }

    // Copies the tracked events into a member so that the returned pointer stays valid after the
    // call. The next call replaces that copy, and pointers from earlier calls must not be used
    // after it.
    const sdk::AdjustEvent* LastConversionEvent() {
        events = sdk::Adjust::TrackedEvents();
        return events.empty() ? nullptr : &events.back();
    }

    std::vector<sdk::AdjustEvent> events;
};

}  // namespace

TEST_F(ConversionValue, FirstSessionValueIsTheInstallDayModuloFour) {
    EXPECT_EQ(ConversionValueService::InstallDayConversionValue(install), 0);
    EXPECT_EQ(ConversionValueService::InstallDayConversionValue(install.Add(engine::TimeSpan::FromDays(1))), 1);
    // 71 hours is 2 days and 23 hours, so the result is 2: whole calendar days count, without
    // rounding up.
    EXPECT_EQ(ConversionValueService::InstallDayConversionValue(install.Add(engine::TimeSpan::FromHours(71))), 2);

    install = install.Add(engine::TimeSpan::FromDays(1));
    // Construction in a first session sends the event by itself, before any prediction exists,
    // hence the predicted value of 0 and the empty segment. Install moved forward a day while the
    // clock stayed, so 47 - 24 = 23 hours, or 82800 seconds, and the day remainder is 1.
    auto service = Create(true);
    const sdk::AdjustEvent* event = LastConversionEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->eventToken(), "tokConv01");
    EXPECT_EQ(event->callbackParameters(), (std::vector<std::pair<std::string, std::string>>{
                                               {"seconds_since_install", "82800"},
                                               {"predicted_ltv", "0"},
                                               {"conversion_value", "1"},
                                               {"conversion_value_coarse", ""},
                                               {"segment", ""},
                                               {"country_id", "DE"},
                                               {"api_version", "v3"},
                                           }));
    const auto* prediction = FirebaseEvent("ltv_prediction");
    ASSERT_NE(prediction, nullptr);
    EXPECT_EQ(Shape(prediction->parameters),
              "seconds_since_install:i,predicted_ltv:d,conversion_value:i,conversion_value_coarse:s,segment:s,"
              "model_version:s,country_id:s,api_version:s,version:i,event_index:i");

    sdk::Adjust::ClearRecords();
    auto later = Create(false);
    EXPECT_EQ(LastConversionEvent(), nullptr);
}

TEST_F(ConversionValue, APredictionFollowsEverySecondInterstitialAndIsApplied) {
    auto service = Create(false);
    // Of the totals 0, 1 and 2 exactly one leads to a request, and the total 3 below leads to the
    // next.
    for (int32_t total : {0, 1, 2}) {
        service->OnLastInterstitialTimeChanged(total);
        engine::FrameHost::Instance().StepFrames(2);
    }
    ASSERT_TRUE(StepUntil([&] { return LastConversionEvent() != nullptr; }));
    EXPECT_EQ(endpoint.Hits(), 1u);
    EXPECT_EQ(LastConversionEvent()->callbackParameters()[2],
              (std::pair<std::string, std::string>{"conversion_value", "12"}));

    // A success whose body is not JSON changes nothing.
    sdk::Adjust::ClearRecords();
    endpoint.answer = "<html>busy</html>";
    service->OnLastInterstitialTimeChanged(3);
    // The hit shows only that the request arrived. The extra frames let the answer be processed,
    // since otherwise the missing event would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return endpoint.Hits() == 2; }));
    engine::FrameHost::Instance().StepFrames(5);
    EXPECT_EQ(LastConversionEvent(), nullptr);
}

// At 47 hours both conversion values are set, at 49 hours only the coarse one, and one hour past
// 35 days neither. The predicted value and segment are set in every case. The time is evaluated on
// each update, so one service instance serves all three cases.
TEST_F(ConversionValue, UserPropertiesFollowTheTimeSinceInstall) {
    struct Case {
        double hours;
        bool value, coarse;
    };
    const Case cases[] = {{47, true, true}, {49, false, true}, {35 * 24 + 1, false, false}};
    auto service = Create(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        engine::DateTime::SetUtcNowForTests(install.Add(engine::TimeSpan::FromHours(c.hours)));
        proxy->properties.clear();
        LtvPredictionResponse prediction;
        prediction.conversionValue = 5;
        prediction.conversionValueCoarse = "low";
        prediction.predictedLtv = 0.25f;
        prediction.segment = "s1";
        service->UpdateConversionValue(prediction);
        std::vector<std::string> names;
        for (const auto& [name, value] : proxy->properties) names.push_back(name);
        std::vector<std::string> expected;
        if (c.value) expected.push_back("conversion_value");
        if (c.coarse) expected.push_back("conversion_value_coarse");
        expected.push_back("predicted_ltv");
        expected.push_back("segment");
        EXPECT_EQ(names, expected);
    }
}
