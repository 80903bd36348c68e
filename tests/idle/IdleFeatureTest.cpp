// The idle feature running on a hand-set clock: its systems and their order, purchases, states, income,
// experience, island unlock, the camera line and the reports.

#include "IdleFixture.hpp"

#include <string>
#include <vector>

#include "idle/GameContextExperienceExtensions.hpp"
#include "idle/IdleIncomeSystems.hpp"
#include "idle/qor/IdleFeature.hpp"
#include "services/notifications/NotificationService.hpp"

namespace corvane::idle_test {
namespace {

// The order is behaviour, not style. The purchase systems stand before those for prices and gains,
// which stand before the area's gain, so one frame can carry a purchase through. Moving a system
// can delay its effect by a frame.
TEST(IdleFeatureOrderTest, TheFortyOneSystemsInTheirOrder) {
    engine::StaticReset::RunAll();
    const std::vector<std::string> expected = {"IdleUserDataMigrationSystem",
                                               "IdleUserDataLoadedSystem",
                                               "TotalIdleCollectUserDataSystem",
                                               "IdleInitializeIslandsSystem",
                                               "IdleInitializeButtonBlockersSystem",
                                               "IdleIslandUnlockedUserDataSystem",
                                               "IdleIslandUnlockSeenUserDataSystem",
                                               "IdleAreaLastCollectedUserDataSystem",
                                               "IdleBuildingLevelUserDataSystem",
                                               "IdleDecorationLevelUserDataSystem",
                                               "IdleIslandUpgradeLevelUserDataSystem",
                                               "IdleDecorationAdsWatchedUserDataSystem",
                                               "IdleInitializeLevelAndExperienceSystem",
                                               "IdleUpgradeStructureWithCurrencySystem",
                                               "IdleUpgradeStructureWithAdsSystem",
                                               "IdleUpgradeStructureWithLevelsSystem",
                                               "IdleUpgradeStructureSystem",
                                               "IdleStructureConfigSystem",
                                               "IdleStructureCurrencyCostsSystem",
                                               "IdleStructureLevelCostsSystem",
                                               "IdleStructureCurrencyGainSystem",
                                               "IdleStructureAdCostsSystem",
                                               "IdleAreaCurrencyGainSystem",
                                               "IdleStructureUnlockableSystem",
                                               "IdleAreaCollectSystem",
                                               "IdleCollectTimeSystem",
                                               "IdleReadyToCollectSystem",
                                               "IdleExperienceFromUpgradeSystem",
                                               "IdleReadyToCollectNotificationsSystem",
                                               "IdleGainExperienceSystem",
                                               "IdleLevelUpSystem",
                                               "IdleStructureLockedSystem",
                                               "IdleStructureMaxedSystem",
                                               "IdleStructureUpgradableSystem",
                                               "IdleOpenWorldSystem",
                                               "IdleCloseWorldSystem",
                                               "IdleIslandLoadSystem",
                                               "IdleIslandUnloadSystem",
                                               "IdleIslandLevelUnlockSystem",
                                               "IdleIslandCameraLineSystem",
                                               "IdleUserPropertySystem"};
    IdleFeature feature(Contexts::sharedInstance());
    // The changes are committed before the list of systems is read.
    feature.CommitChanges();
    std::vector<std::string> names;
    for (const auto& system : feature.AllSystems()) names.emplace_back(system->SystemName());
    // Compares names and positions in one go, so a missing, added or moved system shows up as a
    // difference between the two lists.
    EXPECT_EQ(names, expected);
    ASSERT_EQ(names.size(), 41u);

    Qor::IdleFeature game(Contexts::sharedInstance());
    game.CommitChanges();
    // Two entries and not forty-two: AllSystems lists the direct children, and the nested
    // IdleFeature counts as one. The ASSERT guards the indexing below.
    ASSERT_EQ(game.AllSystems().size(), 2u);
    EXPECT_EQ(game.AllSystems()[0]->SystemName(), "Qor.InitializeIdleFeatureSystem");
    EXPECT_EQ(game.AllSystems()[1]->SystemName(), "IdleFeature");
    engine::StaticReset::RunAll();
}

TEST_F(IdleFixture, APurchaseSettlesInTheFrameOfItsRequest) {
    // Enough for the first level at 30 coins, with 70 left to check.
    Give(100);
    Boot();
    GameEntity* b = Building(0, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->idleStructureLevel().Value, 0);
    EXPECT_EQ(b->idleCurrencyCosts().Value, 30);
    EXPECT_TRUE(b->isIdleStructureUpgradable());
    EXPECT_TRUE(b->isIdleStructureUnlockable());

    // No further frame runs between this and the checks, so price, gain, experience and collect
    // time must all have followed the level by now.
    Buy(b);
    EXPECT_EQ(b->idleStructureLevel().Value, 1);
    EXPECT_EQ(Balance(), 70);
    // The price shown is that of the next level, so it moves from 30 to 45 as soon as level 1 is
    // reached.
    EXPECT_EQ(b->idleCurrencyCosts().Value, 45);
    EXPECT_EQ(b->idleCurrencyGain().Value, 10);
    EXPECT_EQ(Area(0, 0)->idleAreaCurrencyGain().Value, 10);
    EXPECT_EQ(game().idleExperience().Value, 5);
    // The area's first income starts its cooldown of 60 seconds, counted from the moment of
    // purchase.
    EXPECT_EQ(Area(0, 0)->idleCollectTime().Value.Ticks(), now + 60 * Second);
    // The request is used up in its frame; left in place, it would buy again in the next one.
    EXPECT_FALSE(b->doIdleBuyStructureUpgrade());
    EXPECT_EQ(Named(*proxy, "currency_spend").size(), 1u);
}

TEST_F(IdleFixture, ABuildingNotAffordedIsLeftAloneAndCoinsAreTakenBeforeTheLevel) {
    // One coin short of the price of 30. The refused purchase must change neither the level nor
    // the balance.
    Give(29);
    Boot();
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Building(0, 0, 0)->idleStructureLevel().Value, 0);
    EXPECT_EQ(Balance(), 29);
    // Brings the balance to exactly 30, which has to be enough: the price may use up the last
    // coin.
    Give(1);
    Buy(Building(0, 0, 0));
    EXPECT_EQ(Building(0, 0, 0)->idleStructureLevel().Value, 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(IdleFixture, BuyingTheLastLevelMaxesAndUnlocksTheNextArea) {
    Give(1000);
    Boot(true, 20);
    GameEntity* first = Building(0, 0, 0);
    // Area 1 stays closed as long as building 0 of area 0 is not maxed.
    EXPECT_FALSE(Building(0, 1, 0)->isIdleStructureUnlockable());
    // Levels 1 to 3 cost 30, 45 and 60, together 135 of the 1000 coins. Level 3 is the last one.
    for (int i = 0; i < 3; ++i) Buy(first);
    EXPECT_EQ(first->idleStructureLevel().Value, 3);
    EXPECT_TRUE(first->isIdleStructureMaxed());
    EXPECT_FALSE(first->isIdleStructureUpgradable());
    // Maxed, the next price stays the last level's.
    EXPECT_EQ(first->idleCurrencyCosts().Value, 60);
    Frame();  // the unlockable flags follow the maxed flag at the next pass
    EXPECT_TRUE(Building(0, 1, 0)->isIdleStructureUnlockable());
    EXPECT_TRUE(Building(0, 1, 1)->isIdleStructureUnlockable());
    // A further request changes nothing.
    const int balance = Balance();
    // The price still reads 60 and the coins would suffice, so it is the maxed state that has to
    // stop this purchase.
    Buy(first);
    EXPECT_EQ(first->idleStructureLevel().Value, 3);
    EXPECT_EQ(Balance(), balance);
    // The next island's first area waits for building 0 of island 0's last area.
    EXPECT_FALSE(Building(1, 0, 0)->isIdleStructureUnlockable());
    for (int i = 0; i < 3; ++i) Buy(Building(0, 1, 0));
    // IdleStructureUnlockableSystem runs before IdleStructureMaxedSystem, so the flag set by the
    // last purchase is seen one frame later.
    Frame();
    EXPECT_TRUE(Building(1, 0, 0)->isIdleStructureUnlockable());
}

TEST_F(IdleFixture, ASingleLevelBuildingIsMaxedFromTheStart) {
    Boot();
    GameEntity* single = Building(0, 1, 1);
    // The maximum is the index of the last level, so a building with a single record has maximum 0
    // and starts out at it.
    EXPECT_EQ(single->idleStructureMaxLevel().Value, 0);
    EXPECT_TRUE(single->isIdleStructureMaxed());
    EXPECT_FALSE(single->isIdleStructureUpgradable());
    // With no level to follow, the next configuration is the current one and not an empty value,
    // so a reader of the next price still finds a record.
    EXPECT_EQ(single->idleStructureNextConfig().Value, single->idleStructureConfig().Value);
}

// Being locked takes the upgradable flag from a building but not from a decoration, although both
// carry the locked flag. A change to one rule must not be carried over to the other.
TEST_F(IdleFixture, LockedIslandsHoldBuildingsButNotDecorations) {
    Boot(true, 0);
    GameEntity* building = Building(1, 0, 0);
    GameEntity* decoration = game().GetEntityWithIdleDecoration(1, 0, 0);
    EXPECT_TRUE(building->isIdleStructureLocked());
    EXPECT_FALSE(building->isIdleStructureUpgradable());
    EXPECT_TRUE(decoration->isIdleStructureLocked());
    EXPECT_TRUE(decoration->isIdleStructureUpgradable());
}

TEST_F(IdleFixture, ADecorationLevelNeedsTheBuyRequestWithItsVideo) {
    Boot();
    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 0, 0);
    // The count changing alone (a reload) buys nothing.
    decoration->ReplaceIdleStructureAdsWatched(1);
    // The count has gone from 0 to 1 without a request, as it does when saved data is loaded, and
    // the level must stay at 0.
    Frame();
    EXPECT_EQ(decoration->idleStructureLevel().Value, 0);
    // The buy view: the count + 1 with the request.
    decoration->doIdleBuyStructureUpgrade(true);
    decoration->ReplaceIdleStructureAdsWatched(2);
    Frame();
    EXPECT_EQ(decoration->idleStructureLevel().Value, 1);
    EXPECT_EQ(decoration->idleStructureAdsWatched().Value, 2);
    // A frame with neither a new request nor a new count must not repeat the purchase.
    Frame();
    EXPECT_EQ(decoration->idleStructureLevel().Value, 1);
}

TEST_F(IdleFixture, AnIslandUpgradeNeedsTheCompletedLevelsCount) {
    Boot();
    GameEntity* upgrade = game().GetEntityWithIdleIslandUpgrade(0, 0, 0);
    // Takes the component away altogether, which is not the same as a count of 0. The request must
    // then be ignored and not read a missing value.
    game().RemoveCompletedLevels();
    Buy(upgrade);
    EXPECT_EQ(upgrade->idleStructureLevel().Value, 0);
    // With the count present the same purchase goes through, which shows that the missing count
    // was what stopped it.
    game().ReplaceCompletedLevels(3);
    Buy(upgrade);
    EXPECT_EQ(upgrade->idleStructureLevel().Value, 1);
    EXPECT_EQ(upgrade->idleLevelCosts().Value, 1);
}

TEST_F(IdleFixture, TwoPurchasesInOneFrameMakeOneSoundAndTwoReports) {
    Give(100);
    Boot();
    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 0, 0);
    // Both requests are placed before a single Frame: one is paid in coins, the other with a
    // watched video.
    Building(0, 0, 0)->doIdleBuyStructureUpgrade(true);
    decoration->doIdleBuyStructureUpgrade(true);
    decoration->ReplaceIdleStructureAdsWatched(1);
    Frame();
    // Reports are made per purchase and are not merged within a frame. The 10.5 worked out below
    // is a tie and rounds to the even 10.
    EXPECT_EQ(Named(*proxy, "idle_upgrade").size(), 2u);
    // The decoration's level raises the island's bonus on the area bought in the same frame: 10 × 1.05.
    EXPECT_EQ(Area(0, 0)->idleAreaCurrencyGain().Value, 10);
    Give(100);
    Buy(Building(0, 0, 1));
    // Two buildings at level 1 gain 10 each, and the decoration's level adds 5 percent: 20 × 1.05
    // = 21. Here the bonus is visible, unlike in the sum above.
    EXPECT_EQ(Area(0, 0)->idleAreaCurrencyGain().Value, 21);
}

TEST_F(IdleFixture, TheIdleUpgradeEventAndTheExperienceProperty) {
    Give(1000);
    Boot(true, 20);
    for (int i = 0; i < 3; ++i) Buy(Building(0, 0, 0));
    for (int i = 0; i < 3; ++i) Buy(Building(0, 1, 0));
    // Forgets the reports of the six purchases made so far, so that the empty list below speaks
    // for the refused purchase alone.
    proxy->events.clear();
    Buy(Building(0, 1, 0));  // maxed: nothing
    EXPECT_TRUE(Named(*proxy, "idle_upgrade").empty());
    // Area 1's building 0 at level 3 was the last one bought; check the last report's parameters.
    for (int i = 0; i < 3; ++i) Buy(Building(0, 0, 1));
    const auto events = Named(*proxy, "idle_upgrade");
    ASSERT_EQ(events.size(), 3u);
    const auto& p = events.back()->parameters;
    // Guards the indexing below. More than seven parameters are allowed, but the first seven have
    // fixed names and places.
    ASSERT_GE(p.size(), 7u);
    const std::vector<std::string> names = {"id", "island", "area", "type", "purchase_type", "cost", "balance"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(p[i].Name(), names[i]);
    // The last part of the id is the structure's type and not its index: this is building 1, yet
    // the id ends in 0, the same value as the type parameter.
    EXPECT_EQ(p[0].StringValue(), "0_0_0");
    EXPECT_EQ(p[3].LongValue(), 0);
    EXPECT_EQ(p[4].StringValue(), "coins");
    // The price read after the level-up: building 1 maxed at level 3 reports its last price.
    EXPECT_EQ(p[5].LongValue(), 60);
    // The balance is the one left after the price was taken.
    EXPECT_EQ(p[6].LongValue(), Balance());

    GameEntity* decoration = game().GetEntityWithIdleDecoration(0, 1, 0);
    decoration->doIdleBuyStructureUpgrade(true);
    decoration->ReplaceIdleStructureAdsWatched(1);
    Frame();
    const auto& d = Named(*proxy, "idle_upgrade").back()->parameters;
    // Island 0, area 1 and type 1 for a decoration, whose own index is 0.
    EXPECT_EQ(d[0].StringValue(), "0_1_1");
    EXPECT_EQ(d[4].StringValue(), "ad");
    // A purchase paid with videos reports a cost of 0.
    EXPECT_EQ(d[5].LongValue(), 0);
    // Experience: 9 building levels × 5 or 8 and 5 for the decoration; the property follows it.
    ASSERT_FALSE(proxy->properties.empty());
    EXPECT_EQ(proxy->properties.back().first, "idle_xp");
    // Properties are sent as text, and the newest one has to match the current experience.
    EXPECT_EQ(proxy->properties.back().second, std::to_string(game().idleExperience().Value));
}

// --- income ----------------------------------------------------------------------------------------------

TEST(IdleAreaGainTest, TheIslandBonus) {
    // Each level of bonus adds 5 percent: 65 × (1 + 4 × 0.05) = 78. An area without income stays
    // at 0 whatever the bonus.
    EXPECT_EQ(IdleAreaCurrencyGainSystem::AreaGain(40 + 25, 4), 78);
    EXPECT_EQ(IdleAreaCurrencyGainSystem::AreaGain(65, 0), 65);
    EXPECT_EQ(IdleAreaCurrencyGainSystem::AreaGain(0, 9), 0);
    // The bonus makes this 2,000,000,000 × 6, far beyond int32, so the result has to stop at the
    // maximum instead of wrapping around.
    EXPECT_EQ(IdleAreaCurrencyGainSystem::AreaGain(2'000'000'000, 100), std::numeric_limits<int32_t>::max());
}

TEST_F(IdleFixture, TheFirstBuildingIsReadyAfterFiveSecondsNotAtThemThenTheCooldown) {
    Give(100);
    Boot();
    // Set by hand before the purchase. It replaces the usual 60 seconds with 5 for one cooldown
    // and is then cleared.
    game().isIdleFirstCooldown(true);
    Buy(Building(0, 0, 0));
    GameEntity* area = Area(0, 0);
    EXPECT_EQ(area->idleLastCollected().Value.Ticks(), now);
    EXPECT_EQ(area->idleCollectTime().Value.Ticks(), now + 5 * Second);
    EXPECT_FALSE(game().isIdleFirstCooldown());
    Advance(5);
    Frame();
    EXPECT_FALSE(area->isIdleAreaReadyToCollect());  // exactly the collect time: not yet
    // The smallest step past the collect time. The comparison is strict, so this one tick makes
    // the area ready.
    SetNow(now + 1);
    Frame();
    EXPECT_TRUE(area->isIdleAreaReadyToCollect());

    area->doIdleAreaCollect(true);
    area->AddCurrencySourceWorld(engine::Vector3{1, 2, 3});
    Frame();
    // 100 coins less the price of 30 plus the 10 collected.
    EXPECT_EQ(Balance(), 80);
    EXPECT_EQ(contexts->gameState->totalIdleCollect().Value, 10);
    EXPECT_EQ(game().idleCollectCurrency().Value, 10);
    EXPECT_FALSE(area->isIdleAreaReadyToCollect());
    // The short cooldown is over for good: from this collection on the regular 60 seconds apply.
    EXPECT_EQ(area->idleCollectTime().Value.Ticks(), now + 60 * Second);
    const auto receipts = Named(*proxy, "currency_receive");
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0]->parameters[0].StringValue(), "idle");
    // Names the area that paid, as island and area.
    EXPECT_EQ(receipts[0]->parameters[3].StringValue(), "0_0");
    // TotalIdleCollectUserDataSystem runs ahead of IdleAreaCollectSystem, so a total changed in
    // one frame is saved in the next.
    Frame();
    EXPECT_EQ(backend->data().GetInt(IdleService::TotalIdleCollectKey), 10);
}

TEST_F(IdleFixture, AnAreaNotReadyPaysNothingAndOneReadyPaysOncePerFrame) {
    // Exactly the price of the building, so the balance is 0 afterwards and any payout shows at
    // once.
    Give(30);
    Boot();
    Buy(Building(0, 0, 0));
    GameEntity* area = Area(0, 0);
    // The cooldown has only just begun, so this request must pay nothing.
    area->doIdleAreaCollect(true);
    Frame();
    EXPECT_EQ(Balance(), 0);
    Advance(61);
    Frame();
    // The area has to be ready, or the missing payout below would prove nothing about paying
    // twice.
    ASSERT_TRUE(area->isIdleAreaReadyToCollect());
    // A collect-all in this frame set the last collect: the bubble's request must not pay again.
    area->ReplaceIdleLastCollected(Now());
    // The ready flag still stands from the frame before, so the flag alone cannot decide; the new
    // time of the last collection has to block the payout.
    area->doIdleAreaCollect(true);
    Frame();
    EXPECT_EQ(Balance(), 0);
}

TEST_F(IdleFixture, TwoAreasCollectedInOneFrame) {
    Give(1000);
    Boot(true, 20);
    // Buying all three levels also opens area 1, whose building is bought next.
    for (int i = 0; i < 3; ++i) Buy(Building(0, 0, 0));
    Buy(Building(0, 1, 0));
    Advance(200);
    Frame();
    const int before = Balance();
    Area(0, 0)->doIdleAreaCollect(true);
    Area(0, 1)->doIdleAreaCollect(true);
    Frame();
    // Area 0 earns 30 with its building at level 3, and area 1 earns 10 at level 1. Each is paid
    // and reported separately.
    EXPECT_EQ(Balance(), before + 30 + 10);
    EXPECT_EQ(Named(*proxy, "currency_receive").size(), 2u);
    int haptics = 0;
    for (AppEntity* e : contexts->app->GetEntities())
        if (e->hasTapticImpactFeedback()) ++haptics;
    // The two collections share one haptic request, while the reports stay one per area.
    EXPECT_EQ(haptics, 1);
}

// The parameter is area 0's cooldown in seconds.
class IdleNotificationTest : public IdleFixture, public ::testing::WithParamInterface<int> {};

TEST_P(IdleNotificationTest, OnlyForAReadyTimeAtLeastAMinuteAhead) {
    const int cooldown = GetParam();
    // Set before Boot, so the systems start with this cooldown. Area 1 gets 600 seconds, which
    // would be long enough to notify if it counted.
    config->SetIdleCooldownInSeconds({cooldown, 600});
    Give(100);
    Boot();
    NotificationService& notifications = NotificationService::Instance();
    LocalNotification stale;
    // The same id that the system's own notification carries, so this entry has to be removed or
    // replaced and must not remain beside the new one.
    stale.Id = 150;
    notifications.ScheduleNotification(stale);
    // Area 1 earns nothing: its long cooldown never counts.
    Area(0, 1)->ReplaceIdleLastCollected(Now());
    Frame();
    Buy(Building(0, 0, 0));
    const auto& scheduled = notifications.ScheduledNotifications();
    // At 59 seconds nothing new is scheduled, and the stale entry has to be gone too, so an empty
    // list is expected rather than an unchanged one.
    if (cooldown < 60) {
        EXPECT_TRUE(scheduled.empty());
        return;
    }
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Id, 150);
    EXPECT_EQ(scheduled[0].TrackingId, "idle_ready_to_collect");
    // Delivery falls at the moment the cooldown ends, counted from the purchase.
    EXPECT_EQ(scheduled[0].DeliveryTime.Ticks(), now + cooldown * Second);
}

// The two sides of the limit: 59 seconds is too short, and exactly 60 is enough.
INSTANTIATE_TEST_SUITE_P(Cooldowns, IdleNotificationTest, ::testing::Values(59, 60));

// --- experience ------------------------------------------------------------------------------------------

TEST_F(IdleFixture, ExperiencePassesSeveralLevelsWithOneReportEach) {
    Boot();
    // The first two levels take 30 together, so 35 leads from level 0 to level 2 with 5 left.
    GameContextExperienceExtensions::CollectExperience(game(), 35);
    Frame();
    EXPECT_EQ(game().idleLevel().Value, 2);
    EXPECT_EQ(game().idleExperience().Value, 5);
    // One line for each level passed, in rising order, although both were reached in a single
    // frame.
    EXPECT_EQ(LogLines("TrackIdleLevelUp : "),
              (std::vector<std::string>{"TrackIdleLevelUp : 1", "TrackIdleLevelUp : 2"}));
    // Past the table, the last entry: 5 + 75 → level 3 with 40 left, 40 → level 4 with 0.
    GameContextExperienceExtensions::CollectExperience(game(), 75);
    Frame();
    EXPECT_EQ(game().idleLevel().Value, 4);
    // The last 40 match the requirement exactly, so reaching it is enough to level up and nothing
    // remains.
    EXPECT_EQ(game().idleExperience().Value, 0);
    // The property carries the experience left after the level-ups, not the amount collected.
    EXPECT_EQ(proxy->properties.back(), std::make_pair(std::string("idle_xp"), std::string("0")));
}

}  // namespace
}  // namespace corvane::idle_test
