/*
 * Pins what the game and ad reports pass through the hub to Firebase, Facebook and Adjust: event
 * names, the order and kinds of parameters, and the debug lines. The table tests call a report
 * with the hub, then read the recording proxy and the static SDK records, which they clear per row
 * because these accumulate. Shape turns a parameter list into name and kind pairs, so the tables
 * fix the schema while other tests check values. The ad fixture stops the clock at a known
 * distance from the ad's start, which makes the durations predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AnalyticsFixture.hpp"
#include "ads/AdsTrackingSink.hpp"
#include "analytics/ads/AdsTrackingReports.hpp"
#include "analytics/tracking/QorTrackingExtension.hpp"
#include "engine/DateTime.hpp"
#include "engine/TimeSpan.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"

using namespace corvane;

namespace {

using Op = void (*)(ITracking&, int32_t);

// Adds nothing to the shared fixture; it only gives the level tests a suite name of their own.
class GameTracking : public AnalyticsFixture {};

}  // namespace

TEST_F(GameTracking, EveryLevelMilestoneReportsLevelNumberAsIntegerAndText) {
    // The prefix is the debug line up to the level number. The event name is used twice, since
    // Firebase and Facebook receive the same one.
    struct Case {
        Op op;
        const char* prefix;
        const char* event;
    };
    const Case cases[] = {
        {QorTrackingExtension::TrackAllLevelsCompleted, "TrackAllLevelsCompleted : ", "Completed_all_levels"},
        {QorTrackingExtension::TrackLevelComplete, "TrackLevelComplete : ", "level_complete"},
        {QorTrackingExtension::TrackBonusLevelComplete, "TrackBonusLevelComplete : ", "bonus_level_complete"},
        {QorTrackingExtension::TrackBonusLevelUnlock, "TrackBonusLevelUnlock : ", "bonus_level_unlock"},
        {QorTrackingExtension::TrackBonusLevelUnlockBanner, "TrackBonusLevelUnlockBanner : ", "bonus_level_banner"},
        {QorTrackingExtension::TrackLevelSkip, "TrackLevelSkip : ", "skip_level"},
        {QorTrackingExtension::TrackLevelRetry, "TrackLevelRetry : ", "retry_level"},
        {QorTrackingExtension::TrackTutorialComplete, "TrackTutorialComplete : ", "tutorial_complete"},
        {QorTrackingExtension::TrackLevelHint, "TrackLevelHint : ", "hint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        proxy->events.clear();
        sink->lines.clear();
        sdk::FacebookAppEvents::ClearRecords();
        sdk::Adjust::ClearRecords();
        // The reports take a level index counted from 0 and send the number counted from 1: 0 goes
        // in, and the debug line ends in 1, Firebase gets the integer 1 and Facebook the text "1".
        c.op(*hub, 0);

        EXPECT_TRUE(sink->Has(spdlog::level::debug, std::string(c.prefix) + "1"));
        ASSERT_EQ(proxy->events.size(), 1u);
        EXPECT_EQ(proxy->events[0].name, c.event);
        EXPECT_EQ(proxy->events[0].parameters[0], sdk::Parameter("level", int64_t{1}));
        // The suffix i marks an integer. The hub's version and event_index come after the report's
        // own parameter, which is why "level" can be read at position 0.
        EXPECT_EQ(Shape(proxy->events[0].parameters), "level:i,version:i,event_index:i");
        const auto fb = sdk::FacebookAppEvents::LoggedEvents();
        ASSERT_EQ(fb.size(), 1u);
        EXPECT_EQ(fb[0].Name, c.event);
        // No value at all is expected, which is different from a value of 0.
        EXPECT_FALSE(fb[0].ValueToSum.has_value());
        EXPECT_EQ(fb[0].Arguments, (sdk::FacebookAppEvents::Parameters{{"level", std::string("1")}}));

        // Only a completed level reaches the attribution SDK.
        const auto adjust = sdk::Adjust::TrackedEvents();
        // Wrapped in std::string because == between two character pointers would compare
        // addresses, not text.
        if (std::string(c.event) == "level_complete") {
            ASSERT_EQ(adjust.size(), 1u);
            EXPECT_EQ(adjust[0].eventToken(), "tokLevel1");
            EXPECT_EQ(adjust[0].callbackParameters(),
                      (std::vector<std::pair<std::string, std::string>>{{"level", "1"}}));
        } else {
            EXPECT_TRUE(adjust.empty());
        }
    }
}

namespace {

// Fixture for the ad reports: one set of sample inputs and a stopped clock, both open to change
// within a test, since googletest builds a new fixture object for each test.
class AdTracking : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        start = engine::DateTime::FromUnixSeconds(1700000000);
        // "Now" is 1.375 s after the start, so each ad_seconds is computed from a fixed distance.
        // The value lies exactly halfway between two hundredths, which exercises the rounding.
        engine::DateTime::SetUtcNowForTests(start.Add(engine::TimeSpan::FromMilliseconds(1375)));
    }
    void TearDown() override {
        // The test time is static and would stay stopped for later tests; nullopt removes it.
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        AnalyticsFixture::TearDown();
    }

    // With these totals an interstitial show reaches no milestone, so the schema table can expect
    // a single Facebook event for it.
    AdsTrackingFigures figures{4, 2, 12.5f, 1, "seconds"};
    AdPlacement placement{"level", "level_complete", "d1"};
    AdServed ad{"DE", "net", "unit-1", "wf", "test-a"};
    AdFailure failure{"NoFill", "nothing", 204, "no ad"};
    engine::DateTime start;
};

}  // namespace

TEST_F(AdTracking, GoldenSchemaOfEveryAdEvent) {
    // One row per report. The calls read the fixture's members when they run, not when the table
    // is built.
    struct Row {
        const char* operation;
        std::function<void()> call;
        const char* firebase;  // event name
        // Needs its own column because the shape shows only that the version is an integer: 1 and
        // 2 would both read version:i.
        int64_t version;
        const char* shape;     // parameters before "version" and "event_index"
        const char* facebook;  // event name, or null when none
        // Empty when the Facebook event carries no value to sum, and also in the rows that expect
        // no Facebook event.
        std::optional<float> value;
        // Left as an empty text where no Facebook event is expected; it is not compared then.
        const char* facebookShape;
    };
    // Similar rows differ on purpose of the schema, so none can be copied for another: the
    // interstitial show has feature before ad_funnel and the rewarded show the reverse, the banner
    // click matches the interstitial click in Firebase but sends nothing to Facebook, and the
    // interstitial fail has version 2 where the rewarded one has 1.
    const Row rows[] = {
        {"interstitial show", [this] { AdsTrackingReports::TrackInterstitialShow(*hub, figures, placement, "f", ad); },
         "ad_show", 1,
         "ad_type:s,feature:s,ad_location:s,ad_funnel:s,country:s,network:s,adUnitId:s,ad_unit_waterfall_name:s,"
         "max_ad_unit_test:s,ad_free_seconds:d,ad_free_skips:i,trigger:s",
         "AdImpression", std::nullopt,
         "ad_type:s,fb_content_type:s,fb_description:s,ad_funnel:s,country:s,network:s,adUnitId:s"},
        {"rewarded show", [this] { AdsTrackingReports::TrackRewardedVideoShow(*hub, figures, placement, "f", ad); },
         "ad_show", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,details:s,country:s,network:s,adUnitId:s,"
         "ad_unit_waterfall_name:s,max_ad_unit_test:s,ad_free_seconds:d,ad_free_skips:i,trigger:s",
         "AdImpression", 0.02f, "ad_type:s,fb_content_type:s,fb_description:s,ad_funnel:s,details:s"},
        {"interstitial click",
         [this] { AdsTrackingReports::TrackInterstitialClick(*hub, figures, placement, "f", start, "net"); },
         "ad_clicked", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,ad_start_ts:i,ad_seconds:d,network:s,ad_free_seconds:d,"
         "ad_free_skips:i,trigger:s",
         "AdClick", 0.1f, "ad_type:s,fb_content_type:s,fb_description:s,ad_funnel:s"},
        {"banner click", [this] { AdsTrackingReports::TrackBannerClick(*hub, figures, placement, "f", start, "net"); },
         "ad_clicked", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,ad_start_ts:i,ad_seconds:d,network:s,ad_free_seconds:d,"
         "ad_free_skips:i,trigger:s",
         nullptr, std::nullopt, ""},
        {"rewarded click",
         [this] { AdsTrackingReports::TrackRewardedVideoClick(*hub, figures, placement, "f", start, "net"); },
         "ad_clicked", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,details:s,ad_start_ts:i,ad_seconds:d,network:s,"
         "ad_free_seconds:d,ad_free_skips:i,trigger:s",
         "AdClick", 0.1f, "ad_type:s,fb_content_type:s,fb_description:s,ad_funnel:s,details:s"},
        {"interstitial complete",
         [this] { AdsTrackingReports::TrackInterstitialComplete(*hub, figures, placement, "f", ad, start); },
         "ad_complete", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,ad_start_ts:i,details:s,country:s,network:s,adUnitId:s,"
         "ad_unit_waterfall_name:s,max_ad_unit_test:s,ad_free_seconds:d,ad_free_skips:i,trigger:s",
         nullptr, std::nullopt, ""},
        {"rewarded complete",
         [this] { AdsTrackingReports::TrackRewardedVideoComplete(*hub, figures, placement, "f", ad, start); },
         "ad_complete", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,details:s,country:s,network:s,adUnitId:s,ad_start_ts:i,"
         "ad_seconds:d,ad_unit_waterfall_name:s,max_ad_unit_test:s,ad_free_seconds:d,ad_free_skips:i,trigger:s",
         nullptr, std::nullopt, ""},
        {"interstitial fail",
         [this] { AdsTrackingReports::TrackInterstitialFail(*hub, placement, failure, "f", start, "wf", "test-a"); },
         "ad_fail", 2,
         "ad_type:s,ad_funnel:s,ad_fail_reason:s,ad_fail_message:s,ad_network_error_code:s,"
         "ad_network_error_message:s,feature:s,ad_start_ts:i,ad_seconds:d,ad_location:s,ad_unit_waterfall_name:s,"
         "max_ad_unit_test:s",
         nullptr, std::nullopt, ""},
        {"rewarded fail",
         [this] { AdsTrackingReports::TrackRewardedVideoFail(*hub, placement, failure, "f", start, "wf", "test-a"); },
         "ad_fail", 1,
         "ad_type:s,ad_funnel:s,feature:s,ad_location:s,ad_fail_reason:s,ad_fail_message:s,ad_network_error_code:s,"
         "ad_network_error_message:s,ad_start_ts:i,ad_seconds:d,details:s,ad_unit_waterfall_name:s,"
         "max_ad_unit_test:s",
         nullptr, std::nullopt, ""},
        {"load state",
         [this] { AdsTrackingReports::TrackRewardedVideoState(*hub, "unit-1", "wf", "test-a", 350, "AdLoaded", "DE"); },
         "ad_load_state", 1,
         "ad_type:s,adUnitId:s,ad_unit_waterfall_name:s,max_ad_unit_test:s,latency:i,load_state:s,country:s", nullptr,
         std::nullopt, ""},
        {"cross promotion impression", [this] { AdsTrackingReports::TrackCrossPromoImpression(*hub); }, "ad_impression",
         1, "ad_type:s", nullptr, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        proxy->events.clear();
        sdk::FacebookAppEvents::ClearRecords();
        row.call();
        ASSERT_EQ(proxy->events.size(), 1u);
        const auto& event = proxy->events[0];
        EXPECT_EQ(event.name, row.firebase);
        EXPECT_EQ(Shape(event.parameters), std::string(row.shape) + ",version:i,event_index:i");
        // event_index is last, so the version is next to last whatever the length. The cross
        // promotion row has three parameters, and its version is at 1.
        EXPECT_EQ(event.parameters[event.parameters.size() - 2], sdk::Parameter("version", row.version));
        const auto fb = sdk::FacebookAppEvents::LoggedEvents();
        // Without an expected Facebook event the row ends here, before fb[0] would be read from an
        // empty list.
        if (!row.facebook) {
            EXPECT_TRUE(fb.empty());
            continue;
        }
        ASSERT_EQ(fb.size(), 1u);
        EXPECT_EQ(fb[0].Name, row.facebook);
        // Compares two optionals: both empty passes, and an empty one never equals a number, not
        // even 0.
        EXPECT_EQ(fb[0].ValueToSum, row.value);
        EXPECT_EQ(Shape(fb[0].Arguments), row.facebookShape);
    }
}

TEST_F(AdTracking, ValuesOfTheSharedParameters) {
    AdsTrackingReports::TrackRewardedVideoFail(*hub, placement, failure, "funnel-1", start, "wf", "test-a");
    // at() throws if no event was sent, so the test fails cleanly instead of reading past the end.
    // The positions below follow the "rewarded fail" row of the schema table: ad_fail_reason is
    // fifth there and so at 4.
    const auto& p = proxy->events.at(0).parameters;
    EXPECT_EQ(p[0], sdk::Parameter("ad_type", "rewarded"));
    EXPECT_EQ(p[4], sdk::Parameter("ad_fail_reason", "NoFill"));
    // The failure holds the number 204, but it is sent as text.
    EXPECT_EQ(p[6], sdk::Parameter("ad_network_error_code", "204"));
    // The start is sent as whole Unix seconds, the same number that the fixture built it from.
    EXPECT_EQ(p[8], sdk::Parameter("ad_start_ts", int64_t{1700000000}));
    // 1.375 lies halfway between 1.37 and 1.38, and 8 is the even digit. Rounding halves up would
    // give 1.38 as well, so this case alone cannot tell the two rules apart; the next one can.
    EXPECT_EQ(p[9], sdk::Parameter("ad_seconds", 1.38));
    EXPECT_TRUE(sink->Has(spdlog::level::debug,
                          "TrackRewardedVideoFail - parameters: Feature: \"level\", AdLocation: \"level_complete\", "
                          "Details: \"d1\", errorCode: NoFill, errorMessage: nothing, adNetworkErrorCode: 204, "
                          "adNetworkErrorMessage: no ad, funnel: funnel-1"));

    // Ties go to the even digit: 1.125 s is 1.12.
    engine::DateTime::SetUtcNowForTests(start.Add(engine::TimeSpan::FromMilliseconds(1125)));
    // The proxy was not cleared, so this event is at 1. In the banner click schema ad_seconds is
    // at 5 and ad_free_skips at 8. Rounding halves up would give 1.13 here.
    AdsTrackingReports::TrackBannerClick(*hub, figures, placement, "f", start, "net");
    EXPECT_EQ(proxy->events.at(1).parameters[5], sdk::Parameter("ad_seconds", 1.12));
    EXPECT_EQ(proxy->events.at(1).parameters[0], sdk::Parameter("ad_type", "banner"));
    EXPECT_EQ(proxy->events.at(1).parameters[8], sdk::Parameter("ad_free_skips", int64_t{1}));
}

TEST_F(AdTracking, DebugLinesHideTheAdUnitIdWhichTheEventsCarry) {
    AdsTrackingReports::TrackInterstitialComplete(*hub, figures, placement, "f", ad, start);
    AdsTrackingReports::TrackBannerState(*hub, "unit-1", "wf", "test-a", 120, "loaded", "DE");
    AdsTrackingReports::TrackRewardedVideoState(*hub, "", "wf", "test-a", 5, "failed", "DE");
    EXPECT_TRUE(
        sink->Has(spdlog::level::debug, "TrackInterstitialComplete, adUnitId: ***, waterfall: wf, testCase: test-a"));
    EXPECT_TRUE(sink->Has(spdlog::level::debug,
                          "TrackBannerState - adUnitId: ***, waterfall: wf, testCase: test-a, "
                          "latency: 120, loadState: loaded, country: DE"));
    // No id: nothing to hide.
    EXPECT_TRUE(sink->Has(spdlog::level::debug,
                          "TrackRewardedVideoState - adUnitId: , waterfall: wf, testCase: test-a, "
                          "latency: 5, loadState: failed, country: DE"));
    // Goes over every captured line, not only the three expected above, so an id that slips into
    // some other message is caught too. The line is printed on failure.
    for (const auto& line : sink->lines) EXPECT_EQ(line.text.find("unit-1"), std::string::npos) << line.text;
    ASSERT_EQ(proxy->events.size(), 3u);
    // The mask applies to the log only: the banner state event still has to carry the real id.
    EXPECT_NE(std::find(proxy->events[1].parameters.begin(), proxy->events[1].parameters.end(),
                        sdk::Parameter("adUnitId", "unit-1")),
              proxy->events[1].parameters.end());
}

TEST_F(AdTracking, InterstitialMilestonesComeBeforeTheImpressionOnlyAtTheirCounts) {
    struct Case {
        // The count before this show. The report adds the show itself, so 9 becomes 10 and sends
        // "10_inters".
        int32_t totalBefore;
        const char* milestone;
        const char* parameter;
        const char* value;
    };
    // The last two rows guard against a "reached or passed" test: 10 becomes 11 and 100 becomes
    // 101, and neither sends a milestone. Only the first milestone puts its text under fb_level;
    // the others use fb_description.
    const Case cases[] = {
        {9, "fb_mobile_level_achieved", "fb_level", "10_inters"},
        {24, "fb_mobile_achievement_unlocked", "fb_description", "25_inters"},
        {49, "fb_mobile_search", "fb_description", "50_inters"},
        {74, "fb_mobile_spent_credits", "fb_description", "75_inters"},
        {99, "fb_mobile_complete_registration", "fb_description", "100_inters"},
        {10, nullptr, nullptr, nullptr},
        {100, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalBefore);
        sdk::FacebookAppEvents::ClearRecords();
        proxy->properties.clear();
        figures.TotalInterstitials = c.totalBefore;
        AdsTrackingReports::TrackInterstitialShow(*hub, figures, placement, "f", ad);
        const auto fb = sdk::FacebookAppEvents::LoggedEvents();
        // A milestone adds a second event ahead of the impression, so the impression is last in
        // both cases.
        ASSERT_EQ(fb.size(), c.milestone ? 2u : 1u);
        EXPECT_EQ(fb.back().Name, "AdImpression");
        if (c.milestone) {
            EXPECT_EQ(fb[0].Name, c.milestone);
            EXPECT_EQ(fb[0].Arguments, (sdk::FacebookAppEvents::Parameters{{c.parameter, std::string(c.value)}}));
        }
        // The property holds the new total as text: for 9 before the show it is "10". It is set in
        // the rows without a milestone too.
        EXPECT_EQ(proxy->properties.back(),
                  (std::pair<std::string, std::string>{"total_interstitials", std::to_string(c.totalBefore + 1)}));
    }
}

namespace {
// Reports zeros for the ad side except for the interstitial count, which the test raises between
// shows.
class Totals final : public IAdsTrackingParameters {
public:
    int32_t TotalInterstitials() const override { return interstitials; }
    int32_t TotalRewardedVideos() const override { return 0; }
    int32_t TotalRewardedVideosFirstSession() const override { return 0; }
    int32_t TotalInterstitialsFirstSession() const override { return 0; }
    int32_t GetRemainingAdFreeSkips() const override { return 0; }
    float GetRemainingAdFreeSeconds() const override { return 0.0f; }
    std::string GetAdTrigger() const override { return "seconds"; }
    int32_t interstitials = 0;
};
}  // namespace

// The ad side's show of an interstitial reaches the milestones through the sink the ads start-up installs.
TEST_F(AdTracking, AnInterstitialShownByTheAdSideReachesItsMilestone) {
    AdsTrackingSink adSide(*hub);
    Totals totals;
    AdTrackingEvent event;
    // The event keeps a pointer to totals, so a new count set in the loop is what the next Track
    // call sees, with no need to rebuild the event.
    event.TrackingParameters = &totals;
    event.Parameters = AdCallParameters("level", "level_complete");
    event.AdUnitId = "unit-1";
    // 9 becomes 10 and 24 becomes 25, both milestones; 10 becomes 11 and is none.
    for (int32_t before : {9, 10, 24}) {
        SCOPED_TRACE(before);
        sdk::FacebookAppEvents::ClearRecords();
        totals.interstitials = before;
        // The sink picks the report by this name, so it has to match the operation's name exactly.
        adSide.Track("TrackInterstitialShow", event);
        const auto fb = sdk::FacebookAppEvents::LoggedEvents();
        ASSERT_FALSE(fb.empty());
        EXPECT_EQ(fb.back().Name, "AdImpression");
        EXPECT_EQ(fb.size(), before == 10 ? 1u : 2u);
        const char* milestone = before == 9 ? "fb_mobile_level_achieved" : "fb_mobile_achievement_unlocked";
        // For 10 there is no milestone, and the name chosen above has no meaning then. The only
        // event is the impression.
        if (before != 10) {
            EXPECT_EQ(fb.front().Name, milestone);
        }
    }
}

TEST_F(AdTracking, WithoutConsentNothingIsSentAndAMilestoneIsNotSentLater) {
    // A new hub on the same proxy has no consent answer yet, unlike the one that the other tests
    // here send through.
    hub = std::make_unique<Tracking>(&config, proxy);
    // The first show is the tenth and would send a milestone, but it comes before any answer. The
    // refusal must drop it, and the second show, the eleventh, comes after the refusal.
    figures.TotalInterstitials = 9;
    AdsTrackingReports::TrackInterstitialShow(*hub, figures, placement, "f", ad);
    hub->SetGdprConsent(false);
    figures.TotalInterstitials = 10;
    AdsTrackingReports::TrackInterstitialShow(*hub, figures, placement, "f", ad);
    EXPECT_TRUE(proxy->events.empty());
    // The total_interstitials property is held back by consent just as the events are.
    EXPECT_TRUE(proxy->properties.empty());
    EXPECT_TRUE(sdk::FacebookAppEvents::LoggedEvents().empty());
}

TEST_F(AdTracking, AggregatedRevenueChannelEvents) {
    // The numbers are, in order: revenue, ad revenue, purchase revenue, initial percentile
    // threshold, initial threshold, repeat threshold and event number. The two calls differ only
    // in the event number, 0 and 3.
    AdsTrackingReports::TrackAggregatedRevenueFacebook(*hub, config, 1.1f, 1.1f, 0.0f, 0.5f, 1.0f, 2.0f, 0, "ltv");
    AdsTrackingReports::TrackAggregatedRevenueTikTok(*hub, config, 1.1f, 1.1f, 0.0f, 0.5f, 1.0f, 2.0f, 3, "ltv");
    const auto fb = sdk::FacebookAppEvents::LoggedEvents();
    // Two reports but one Facebook event: the TikTok report goes to Adjust alone, under its own
    // token.
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_EQ(fb[0].Name, "fb_mobile_purchase");
    EXPECT_EQ(fb[0].ValueToSum, 1.1f);
    EXPECT_EQ(fb[0].Arguments, (sdk::FacebookAppEvents::Parameters{{"fb_currency", std::string("USD")}}));
    const auto adjust = sdk::Adjust::TrackedEvents();
    ASSERT_EQ(adjust.size(), 2u);
    EXPECT_EQ(adjust[0].eventToken(), "tokAggFb1");
    EXPECT_EQ(adjust[1].eventToken(), "tokAggTt1");
    // The floats become short text: 1.1f is "1.1" without the digits a conversion to double would
    // show, and 0, 1 and 2 have no decimal point.
    EXPECT_EQ(adjust[0].callbackParameters(), (std::vector<std::pair<std::string, std::string>>{
                                                  {"currency", "USD"},
                                                  {"revenue", "1.1"},
                                                  {"ad_revenue", "1.1"},
                                                  {"iap_revenue", "0"},
                                                  {"perc_initial_threshold", "0.5"},
                                                  {"threshold_initial", "1"},
                                                  {"threshold_repeat", "2"},
                                                  {"event_number", "0"},
                                                  {"threshold_source", "ltv"},
                                              }));
    // Partners get only the currency and the revenue, not the thresholds or the event number.
    EXPECT_EQ(adjust[0].partnerParameters(),
              (std::vector<std::pair<std::string, std::string>>{{"currency", "USD"}, {"revenue", "1.1"}}));
    // The amount travels only as text parameters; the revenue field of the Adjust event stays
    // unset.
    EXPECT_FALSE(adjust[0].revenue().has_value());
    EXPECT_TRUE(sink->Has(spdlog::level::debug,
                          "TrackAggregatedRevenueTikTok, revenue(1.1), adRevenue(1.1), iapRevenue(0), "
                          "percentileInitialThreshold(0.5), thresholdInitial(1), thresholdRepeat(2), eventNumber(3), "
                          "thresholdSource(ltv)"));
}
