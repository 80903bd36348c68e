/*
 * Checks that a level hint is both traced to the log and sent as an event, while a level skip is
 * only traced.
 */
#include "tracking/TrackingFixture.hpp"

#include "level/LevelMetaData.hpp"
#include "level/hint/LevelHintTrackingExtension.hpp"
#include "level/skip/LevelSkipTrackingExtension.hpp"

namespace {

class HintSkipTracking : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        hub->SetGdprConsent(true);
    }
};

TEST_F(HintSkipTracking, AHintReportsLevelHintWithOneBasedNumbersAndASkipOnlyItsTrace) {
    // Indices 6 and 7 must come out as 7 and 8 in trace and event alike.
    corvane::LevelHintTrackingExtension::TrackLevelHint(*hub, 6, 7, true);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackLevelHint(7, 8, True)"));
    ASSERT_EQ(proxy->events.size(), 1u);
    EXPECT_EQ(proxy->events[0].name, "level_hint");
    const std::vector<sdk::Parameter>& p = proxy->events[0].parameters;
    // Further parameters may follow these three; fewer stop the test before p is indexed out of
    // range.
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p[0], sdk::Parameter("level", int64_t{7}));
    EXPECT_EQ(p[1], sdk::Parameter("shown_level", int64_t{8}));
    EXPECT_EQ(p[2], sdk::Parameter("reused", std::string("True")));

    // Without this the hint's event would fail the emptiness check below; p refers into it and
    // dangles from here on.
    proxy->events.clear();
    corvane::LevelMetaData data;
    data.Skipped = true;
    data.Retries = 2;
    corvane::LevelSkipTrackingExtension::TrackLevelSkip(*hub, 0, 0, false, data);
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackLevelSkip(1, 1, False, " + data.ToString() + ")"));
    EXPECT_TRUE(proxy->events.empty());  // the completion that follows reports the play
}

}  // namespace
