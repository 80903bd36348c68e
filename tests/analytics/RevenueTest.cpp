/*
 * Checks how revenue thresholds are downloaded and parsed, and how ad and purchase revenue adds up
 * per channel until a threshold releases an event. A local server supplies the threshold document,
 * and the parsed data goes into a service built on the fixture's store, preferences, configuration
 * and tracking hub. Each amount is added to every channel's own sum; a channel that reaches its
 * threshold sends, returns to zero and moves on to its repeat threshold. Sums outlive a service
 * instance, so a test can build a second one and carry on from the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "../common/LocalHttpServer.hpp"
#include "../common/StoreBackend.hpp"
#include "AnalyticsFixture.hpp"
#include "analytics/revenue/AggregatedRevenueData.hpp"
#include "analytics/revenue/AggregatedRevenueService.hpp"
#include "analytics/revenue/ICurrencyExchangeService.hpp"
#include "async/FireAndForget.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "startup/loaders/AllLoaders.hpp"

using namespace corvane;
using corvane::testsupport::LocalHttpServer;
using corvane::testsupport::StepUntil;

namespace {

// The channels differ on purpose: for Facebook the first threshold (1.0) and the repeat threshold
// (2.0) are unequal, while TikTok and Snapchat use the same number for both. TikTok has no
// percentile, which must read as 0, and the unknown members "xx" and "extra" must not spoil the
// parse.
const char* fullDocument = R"({"channels":{
    "fb":{"type":"ltv_fb","threshold":{"minRevenuePercentile":0.5,"ltvMinRevenueThreshold":1.0,"ltvIntervalThreshold":2.0}},
    "tt":{"type":"ltv_tt","threshold":{"ltvMinRevenueThreshold":3.0,"ltvIntervalThreshold":3.0}},
    "sp":{"type":"ltv_sp","threshold":{"ltvMinRevenueThreshold":0.5,"ltvIntervalThreshold":0.5}},
    "xx":{"ignored":true}}, "extra":1})";
const char* facebookOnly =
    R"({"channels":{"fb":{"type":"ltv_fb","threshold":{"ltvMinRevenueThreshold":1.0,"ltvIntervalThreshold":2.0}}}})";

class Revenue : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        backend = std::make_unique<StoreBackend>("revenue");
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        server.Server().Get(R"(/thresholds/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            targets.push_back(req.target);
            res.status = status;
            res.set_content(document, "application/json");
        });
        server.Start();
    }
    // The server goes first because its handler uses the mutex and vectors of this fixture. The
    // service goes before the preferences and the backend, since it was built on objects they own,
    // and the base class, which holds the hub, comes last.
    void TearDown() override {
        server.Stop();
        service.reset();
        prefs.reset();
        backend.reset();
        AnalyticsFixture::TearDown();
    }

    std::optional<AggregatedRevenueData> Download(const std::string& bundleId, const std::string& region) {
        // The outer optional tells whether the download has finished, the inner one whether it
        // gave data. With a single optional, a failed download would look like one still running.
        std::optional<std::optional<AggregatedRevenueData>> result;
        // The coroutine reaches its captures through this lambda object, so the lambda is a named
        // local that stays alive while the frames are stepped, not a temporary.
        auto task = [&]() -> async::Task<void> {
            result = co_await AggregatedRevenueData::Download(server.Url("/thresholds/{0}/{1}?region={2}"), bundleId,
                                                              region, hub->Logger());
        };
        async::FireAndForget(task());
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result ? *result : std::nullopt;
    }

    // Replaces the current service, which ends the life of any reference from an earlier call. The
    // new instance is built before the old one is destroyed, so it can pick up only what the old
    // one had already stored.
    AggregatedRevenueService& Create(std::optional<AggregatedRevenueData> data) {
        service = std::make_unique<AggregatedRevenueService>(*backend->UserData(), *prefs, config, *hub, data);
        return *service;
    }

    std::vector<std::string> Tokens() {
        std::vector<std::string> tokens;
        for (const auto& e : sdk::Adjust::TrackedEvents()) tokens.push_back(e.eventToken());
        return tokens;
    }

    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<AggregatedRevenueService> service;
    LocalHttpServer server;
    std::mutex mutex;
    std::vector<std::string> targets;
    std::string document = fullDocument;
    int status = 200;
};

// Halves every amount and records it, so a test can see both the result and how many conversions
// were asked for.
class FixedRate final : public ICurrencyExchangeService {
public:
    double ConvertToUsd(double amount) override {
        converted.push_back(amount);
        return amount * 0.5;
    }
    std::vector<double> converted;
};

}  // namespace

TEST_F(Revenue, TheDocumentIsRequestedWithItsPlaceholdersEncoded) {
    // The region holds a space and a slash, which must arrive as %20 and %2F; a raw slash would
    // otherwise read as another path segment. The target also shows that placeholder {1} is filled
    // with the platform.
    const auto data = Download("com.example.qor", "D E/x");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0], "/thresholds/com.example.qor/android?region=D%20E%2Fx");
    ASSERT_TRUE(data->Channels && data->Channels->Facebook && data->Channels->Facebook->Threshold);
    EXPECT_EQ(data->Channels->Facebook->Type, "ltv_fb");
    EXPECT_EQ(data->Channels->Facebook->Threshold->Percentile, 0.5f);
    EXPECT_EQ(data->Channels->TikTok->Threshold->Percentile, 0.0f);
    EXPECT_TRUE(sink->Has(spdlog::level::info, "SendWebRequest"));

    // The sample application always asks for "il".
    EXPECT_EQ(RevenueThresholdLoader::RegionFor(RevenueThresholdLoader::SampleApplicationIdentifier, "DE"), "il");
    EXPECT_EQ(RevenueThresholdLoader::RegionFor("com.example.qor", "DE"), "DE");
}

TEST_F(Revenue, MalformedOrFailedAnswersAndPlainAddressesGiveNoData) {
    document = "{not json";
    EXPECT_FALSE(Download("b", "r").has_value());
    EXPECT_TRUE(sink->Has(spdlog::level::info, "Failed!"));
    document = fullDocument;
    status = 500;
    EXPECT_FALSE(Download("b", "r").has_value());

    std::optional<std::optional<AggregatedRevenueData>> result;
    auto task = [&]() -> async::Task<void> {
        result = co_await AggregatedRevenueData::Download("http://thresholds.example/{0}", "b", "r", hub->Logger());
    };
    // The plain http address is refused without waiting for a frame, so the result is there as
    // soon as the call returns. The two recorded targets belong to the malformed answer and the
    // status 500 before it.
    async::FireAndForget(task());
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(targets.size(), 2u);
}

TEST_F(Revenue, ThresholdsSendOneEventPerChannelAndResetTheSums) {
    auto& revenue = Create(AggregatedRevenueData::Parse(fullDocument, hub->Logger()));
    revenue.AddAggregatedAdRevenue(0.6f);
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggSp1"}));  // Snapchat's first threshold is 0.5
    // Facebook now holds 0.6 + 0.5 = 1.1 and passes its first threshold of 1.0. Snapchat started
    // again from 0 and meets its repeat threshold of 0.5 exactly, so reaching a threshold is
    // enough. TikTok stays at 1.1, below 3.0. Within one call Facebook is sent before Snapchat.
    revenue.AddAggregatedAdRevenue(0.5f);
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggSp1", "tokAggFb1", "tokAggSp1"}));
    const auto events = sdk::Adjust::TrackedEvents();
    EXPECT_EQ(events[1].callbackParameters()[1], (std::pair<std::string, std::string>{"revenue", "1.1"}));
    // The event carries the number from before the increment, so the first one is 0 while the
    // counter already reads 1 afterwards.
    EXPECT_EQ(events[1].callbackParameters()[7], (std::pair<std::string, std::string>{"event_number", "0"}));
    EXPECT_EQ(events[1].callbackParameters()[8], (std::pair<std::string, std::string>{"threshold_source", "ltv_fb"}));
    EXPECT_EQ(revenue.AdRevenueFacebook(), 0.0f);
    EXPECT_EQ(revenue.EventNumberFacebook(), 1);
    EXPECT_FLOAT_EQ(revenue.AdRevenueTikTok(), 1.1f);
    // Three Adjust events were sent, but only the Facebook channel also logs a purchase with the
    // Facebook SDK.
    ASSERT_EQ(sdk::FacebookAppEvents::LoggedEvents().size(), 1u);
    EXPECT_EQ(sdk::FacebookAppEvents::LoggedEvents()[0].Name, "fb_mobile_purchase");

    // The next Facebook event needs the repeat threshold (2.0) and carries event number 1; a revenue of 0
    // triggers no check.
    sdk::Adjust::ClearRecords();
    revenue.AddAggregatedAdRevenue(1.5f);
    revenue.AddAggregatedAdRevenue(0.0f);
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggSp1"}));
    revenue.AddAggregatedAdRevenue(0.5f);
    // Facebook 2.0 reaches its repeat threshold, TikTok 3.1 its first one: each channel on its own.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggSp1", "tokAggFb1", "tokAggTt1", "tokAggSp1"}));
    EXPECT_EQ(sdk::Adjust::TrackedEvents()[1].callbackParameters()[7],
              (std::pair<std::string, std::string>{"event_number", "1"}));
    EXPECT_EQ(sdk::Adjust::TrackedEvents()[2].callbackParameters()[7],
              (std::pair<std::string, std::string>{"event_number", "0"}));
}

TEST_F(Revenue, WithoutDataOrWithEventsOffRevenueAccumulatesUntilAThresholdAppears) {
    config.eventsEnabled = false;
    auto& disabled = Create(AggregatedRevenueData::Parse(facebookOnly, hub->Logger()));
    disabled.AddAggregatedAdRevenue(1.5f);
    EXPECT_TRUE(Tokens().empty());
    // With events off the threshold of 1.0 is passed without a reset, so the 1.5 remains for a
    // later run.
    EXPECT_EQ(disabled.AdRevenueFacebook(), 1.5f);

    // A later run with events on may send at once; "fb" only: the other channels never send.
    config.eventsEnabled = true;
    auto& enabled = Create(AggregatedRevenueData::Parse(facebookOnly, hub->Logger()));
    // Checks the stored sums without adding revenue: the 1.5 left by the previous instance is
    // enough for Facebook to send at once.
    enabled.TrackAggregatedRevenue();
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggFb1"}));
    EXPECT_EQ(enabled.AdRevenueSnapchat(), 1.5f);
    EXPECT_EQ(enabled.EventNumberTikTok(), 0);

    auto& noData = Create(std::nullopt);
    noData.AddAggregatedAdRevenue(5.0f);
    // The count is still 1 from the event above, because the records were not cleared; the 5.0
    // added without thresholds sent nothing.
    EXPECT_EQ(Tokens().size(), 1u);
}

TEST_F(Revenue, WithoutConsentTheEventIsDroppedButTheChannelStillResets) {
    // The hub has to be replaced before Create, because the service is given the hub that exists
    // at that moment.
    hub = std::make_unique<Tracking>(&config, proxy);
    hub->SetGdprConsent(false);
    auto& revenue = Create(AggregatedRevenueData::Parse(facebookOnly, hub->Logger()));
    revenue.AddAggregatedAdRevenue(1.2f);
    EXPECT_TRUE(Tokens().empty());
    // The reset does not depend on delivery: the 1.2 is spent and the event number moves to 1
    // although nothing was tracked, so that amount is not sent later if consent is given.
    EXPECT_EQ(revenue.AdRevenueFacebook(), 0.0f);
    EXPECT_EQ(revenue.EventNumberFacebook(), 1);
}

TEST_F(Revenue, PurchasesWaitForAConverterAndArriveLessTheCommission) {
    auto& revenue = Create(AggregatedRevenueData::Parse(facebookOnly, hub->Logger()));
    revenue.AddIapPurchase(2.0);
    revenue.AddIapPurchase(1.0);
    EXPECT_EQ(revenue.PendingProcessIap(), 3.0f);
    EXPECT_EQ(revenue.IapRevenueFacebook(), 0.0f);

    auto rate = std::make_shared<FixedRate>();
    revenue.SetExchangeService(rate);
    // The two waiting purchases are converted as one sum of 3.0 in a single call, and the waiting
    // amount then returns to 0 so that it cannot be counted twice.
    EXPECT_EQ(rate->converted, std::vector<double>{3.0});
    EXPECT_EQ(revenue.PendingProcessIap(), 0.0f);
    // 3.0 in the store's currency is 1.5 USD, less 30 %: 1.05, which reaches the first threshold of 1.0.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"tokAggFb1"}));
    // TikTok has no threshold in this document, so its share is never reset and still shows the
    // full amount after commission.
    EXPECT_FLOAT_EQ(revenue.IapRevenueTikTok(), 1.05f);
}
