#include <gtest/gtest.h>

#include <string>

#include "engine/StaticReset.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"

namespace {

class AnalyticsStandIns : public ::testing::Test {
protected:
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

}  // namespace

TEST_F(AnalyticsStandIns, RecordWhatTheGameSendsUntilTheStaticReset) {
    sdk::FirebaseAnalytics::LogEvent("level_start", {{"level", 3}, {"mode", "classic"}});
    sdk::FirebaseAnalytics::SetUserProperty("skin", "red");
    // Setting the same property twice shows the two views: the value read back is the latest,
    // "blue", while the list of calls keeps both.
    sdk::FirebaseAnalytics::SetUserProperty("skin", "blue");
    sdk::AdjustEvent adjust("abc123");
    adjust.addCallbackParameter("k", "v");
    adjust.setRevenue(0.25, "USD");
    sdk::Adjust::trackEvent(adjust);
    sdk::FacebookAppEvents::LogAppEvent("fb_mobile_level_achieved", 1.0f,
                                        sdk::FacebookAppEvents::Parameters{{"level", std::int64_t{3}}});

    const auto events = sdk::FirebaseAnalytics::LoggedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "level_start");
    // Parameters keep the order in which they were passed, and the int 3 is read back as a long.
    EXPECT_EQ(events[0].Parameters[0].LongValue(), 3);
    EXPECT_EQ(events[0].Parameters[1].StringValue(), "classic");
    EXPECT_EQ(sdk::FirebaseAnalytics::UserPropertyValue("skin"), "blue");
    EXPECT_EQ(sdk::FirebaseAnalytics::UserPropertyCalls().size(), 2u);
    ASSERT_EQ(sdk::Adjust::TrackedEvents().size(), 1u);
    EXPECT_EQ(sdk::Adjust::TrackedEvents()[0].eventToken(), "abc123");
    EXPECT_EQ(sdk::Adjust::TrackedEvents()[0].revenue(), 0.25);
    ASSERT_EQ(sdk::FacebookAppEvents::LoggedEvents().size(), 1u);
    EXPECT_EQ(sdk::FacebookAppEvents::LoggedEvents()[0].ValueToSum, 1.0f);

    engine::StaticReset::RunAll();
    EXPECT_TRUE(sdk::FirebaseAnalytics::LoggedEvents().empty());
    EXPECT_FALSE(sdk::FirebaseAnalytics::UserPropertyValue("skin").has_value());
    EXPECT_TRUE(sdk::Adjust::TrackedEvents().empty());
    EXPECT_TRUE(sdk::FacebookAppEvents::LoggedEvents().empty());
}

// The loop runs to recordLimit inclusive, so it logs one event more than fits. The lower bound of
// a third makes sure that overflowing drops only part of the records, and the last name shows that
// the newest event is among those kept.
TEST_F(AnalyticsStandIns, RecordsStayBoundedKeepingTheNewest) {
    for (std::size_t i = 0; i <= sdk::FirebaseAnalytics::recordLimit; ++i)
        sdk::FirebaseAnalytics::LogEvent("e" + std::to_string(i));
    const auto events = sdk::FirebaseAnalytics::LoggedEvents();
    EXPECT_LE(events.size(), sdk::FirebaseAnalytics::recordLimit);
    EXPECT_GT(events.size(), sdk::FirebaseAnalytics::recordLimit / 3);
    EXPECT_EQ(events.back().Name, "e" + std::to_string(sdk::FirebaseAnalytics::recordLimit));
}
