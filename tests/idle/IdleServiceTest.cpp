// The idle service's queries, the remotely tunable value, and the clock that headless runs go by.

#include "IdleFixture.hpp"

#include <memory>
#include <string>

#include "engine/Time.hpp"
#include "services/config/RemoteConfigValueMap.hpp"
#include "services/time/SteppedClockTimeProvider.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane::idle_test {
namespace {

TEST_F(IdleFixture, ExperienceAndCooldownLookups) {
    Boot();
    struct Case {
        int level, required;
    } cases[] = {{-1, 10}, {0, 10}, {1, 20}, {2, 40}, {7, 40}};
    // Levels outside the table use its nearest end: -1 reads entry 0, which is 10, and 7 reads the
    // last entry, 40.
    for (const Case& c : cases) EXPECT_EQ(IdleService::GetRequiredExperienceForLevel(c.level), c.required) << c.level;
    EXPECT_EQ(IdleService::GetCollectCooldownSeconds(1), 120);
    // Past the table: a configuration fault, logged, the last entry used.
    EXPECT_EQ(IdleService::GetCollectCooldownSeconds(5), 120);
    EXPECT_FALSE(LogLines("No idle cooldown is configured for area 5").empty());
    EXPECT_EQ(IdleService::GetNotificationId(3), 8003);
}

TEST_F(IdleFixture, AffordableIsForBuildingsAtTheirExactPrice) {
    Boot();
    Give(29);
    EXPECT_FALSE(IdleService::IsIdleStructureAffordable(*Building(0, 0, 0)));
    // The 30th coin meets the price of the first level exactly, so the comparison includes
    // equality. With 1030 coins the decoration and the island upgrade still answer false, since
    // the query is about buildings and not about the balance alone.
    Give(1);
    EXPECT_TRUE(IdleService::IsIdleStructureAffordable(*Building(0, 0, 0)));
    Give(1000);
    EXPECT_FALSE(IdleService::IsIdleStructureAffordable(*game().GetEntityWithIdleDecoration(0, 0, 0)));
    EXPECT_FALSE(IdleService::IsIdleStructureAffordable(*game().GetEntityWithIdleIslandUpgrade(0, 0, 0)));
}

TEST_F(IdleFixture, AreaNamesComeFromTheTextTable) {
    contexts->app->ReplaceLocalization(std::make_shared<Localization>("IdleArea2 = Hillside\n"));
    EXPECT_EQ(IdleService::GetAreaName(2), "Hillside");
    // A name without an entry falls back to its own key.
    EXPECT_EQ(IdleService::GetAreaName(9), "IdleArea9");
    contexts->app->RemoveLocalization();
}

TEST_F(IdleFixture, LookupsOutsideTheTreeFindNothing) {
    Boot();
    EXPECT_EQ(game().GetEntityWithIdleBuilding(-1, -1, 0), nullptr);
    EXPECT_EQ(game().GetEntityWithIdleArea(-1, -1), nullptr);
    EXPECT_EQ(game().GetEntityWithIdleIsland(7), nullptr);
    // Area 0 of two islands: both found, apart.
    EXPECT_NE(Area(0, 0), Area(1, 0));
    EXPECT_EQ(Area(1, 0)->idleArea().IslandIndex, 1);
}

TEST_F(IdleFixture, TheRemoteValueOfTheOpenLevel) {
    auto values = std::make_shared<RemoteConfigValueMap>();
    (*values)["Idle_MinLevelForIdleWorld"] = sdk::ConfigValue("7", sdk::ValueSource::RemoteValue);
    // The context shares this map with the test, so an entry overwritten later is seen by the next
    // Update without replacing the component again.
    contexts->config->ReplaceRemoteConfigValues(values);
    config->Update();
    EXPECT_EQ(config->MinLevelForIdleWorld(), 7);
    // Outside the 32-bit range: the value stays, and the line says so.
    (*values)["Idle_MinLevelForIdleWorld"] = sdk::ConfigValue("9999999999", sdk::ValueSource::RemoteValue);
    // Clearing first makes sure that the last error read below comes from the second Update.
    engine::Console::ClearCaptured();
    config->Update();
    EXPECT_EQ(config->MinLevelForIdleWorld(), 7);
    const auto errors = engine::Console::Captured(engine::LogChannel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(),
              "minLevelForIdleWorld could not be loaded from Firebase. Did you update RemoteConfig in the Firebase "
              "dashboard?");
}

TEST(SteppedClockTest, FollowsGameTimeFromTheStartAndItsOffset) {
    engine::StaticReset::RunAll();
    const engine::DateTime start(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    engine::DateTime::SetUtcNowForTests(start);
    engine::DateTime::SetLocalOffsetForTests(engine::TimeSpan::FromHours(2));
    engine::Time::Reset();
    // The first clock starts a day back and follows the frames; the second is 4000 s ahead and
    // must not pick up the 900 × 0.1 s = 90 s run below.
    SteppedClockTimeProvider frames(-86400, true);
    SteppedClockTimeProvider window(4000, false);
    for (int i = 0; i < 900; ++i) engine::Time::BeginFrame(0.1);
    // One millisecond in ticks of 100 ns. Adding 0.1 some 900 times gathers rounding error, and a
    // double near this date can hold just every 128th tick, so an exact comparison would be too
    // strict.
    const double millisecond = 10'000;
    EXPECT_NEAR(static_cast<double>(frames.UtcNow().Ticks()),
                static_cast<double>((start.AddSeconds(90) - engine::TimeSpan::FromDays(1)).Ticks()), millisecond);
    EXPECT_EQ(frames.Now().Ticks(), frames.UtcNow().Ticks() + engine::TimeSpan::FromHours(2).Ticks());
    EXPECT_EQ(window.UtcNow().Ticks(), start.AddSeconds(4000).Ticks());
    // Never out of the date range.
    SteppedClockTimeProvider far(-1e12, true);
    // 1e12 seconds are over 31,000 years, and as ticks (1e19) they exceed a signed 64-bit integer,
    // so the offset has to be limited before it is turned into ticks.
    EXPECT_EQ(far.UtcNow().Ticks(), engine::DateTime::MinTicks);
    // This test has no fixture to tidy up, and a clock left fixed would carry over into later
    // tests of the same process.
    engine::DateTime::SetUtcNowForTests(std::nullopt);
    engine::DateTime::SetLocalOffsetForTests(std::nullopt);
    engine::StaticReset::RunAll();
}

}  // namespace
}  // namespace corvane::idle_test
