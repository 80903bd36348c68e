// The idle save: its stored text, the load into the entities, the writers, the migration of the older
// layouts, and saves that are unreadable, from a newer version or from a clock that moved.

#include "IdleFixture.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/PlayerPrefsStore.hpp"
#include "idle/PlayerIdleLevelSave.hpp"

namespace corvane::idle_test {
namespace {

// Compared character for character, so the order of the eight sections belongs to the stored
// format, and empty sections are written as empty objects.
constexpr const char* EmptySave =
    R"({"buildingLevels":{},"decorationLevels":{},"decorationAdsWatched":{},"islandUnlockSeen":{},)"
    R"("islandUnlocked":{},"islandUpgradeLevels":{},"areaLastCollected":{},"islandAreaLastCollected":{}})";

TEST(PlayerIdleLevelSaveTest, KeysAndEntries) {
    PlayerIdleLevelSave save;
    EXPECT_EQ(save.ToJson(), EmptySave);
    // The leading indices are joined with dashes to form the key, here 1-2-3, and the last
    // argument is the value.
    save.SetBuildingLevel(1, 2, 3, 4);
    save.SetDecorationAdsWatched(2, 1, 7);
    save.SetIslandUnlocked(2, true);
    // Ticks are stored as decimal text: 638000000000000000 lies above 2^53, where a reader that
    // keeps JSON numbers as doubles can no longer tell neighbouring ticks apart.
    save.SetAreaLastCollected(0, engine::DateTime(638000000000000000, engine::DateTimeKind::Utc));
    const nlohmann::json stored = nlohmann::json::parse(save.ToJson());
    EXPECT_EQ(stored["buildingLevels"]["1-2-3"], 4);
    EXPECT_EQ(stored["decorationAdsWatched"]["2-1"], 7);
    EXPECT_EQ(stored["islandUnlocked"]["2"], 1);
    EXPECT_EQ(stored["areaLastCollected"]["0"], "638000000000000000");
    // Locking again writes 0 and keeps the entry; a missing entry, such as island 5 below, also
    // reads as false.
    save.SetIslandUnlocked(2, false);
    EXPECT_EQ(nlohmann::json::parse(save.ToJson())["islandUnlocked"]["2"], 0);
    EXPECT_EQ(save.GetBuildingLevel(1, 2, 3), 4);
    EXPECT_EQ(save.GetBuildingLevel(0, 0, 0), 0);
    EXPECT_FALSE(save.GetIslandUnlocked(5));
}

TEST(PlayerIdleLevelSaveTest, EntriesOfTheWrongKindReadAsNothingAndStay) {
    PlayerIdleLevelSave save;
    // Parsing succeeds because the root is an object; bad values are judged on reading. A
    // fraction, a negative level and a text read as 0 while the 9 beside them counts. Of the
    // times, one is no number, one exceeds the signed 64-bit range and one is negative, so they
    // read as tick 0.
    ASSERT_TRUE(save.Parse(R"({"buildingLevels":{"0-0-0":2.5,"0-0-1":-3,"0-0-2":"x","0-0-3":9},)"
                           R"("areaLastCollected":{"0":"soon","1":"99999999999999999999","2":"-5"},"future":[1,2]})"));
    EXPECT_EQ(save.GetBuildingLevel(0, 0, 0), 0);
    EXPECT_EQ(save.GetBuildingLevel(0, 0, 1), 0);
    EXPECT_EQ(save.GetBuildingLevel(0, 0, 2), 0);
    EXPECT_EQ(save.GetBuildingLevel(0, 0, 3), 9);
    for (int area : {0, 1, 2}) EXPECT_EQ(save.GetAreaLastCollected(area).Ticks(), 0) << area;
    // Changing one entry must not cost its neighbours: the unknown section and the unreadable "x"
    // are written back as they came.
    save.SetBuildingLevel(0, 0, 3, 10);
    const nlohmann::json stored = nlohmann::json::parse(save.ToJson());
    EXPECT_EQ(stored["future"], nlohmann::json({1, 2}));
    EXPECT_EQ(stored["buildingLevels"]["0-0-2"], "x");
    EXPECT_EQ(stored["buildingLevels"]["0-0-3"], 10);
    // An array is valid JSON but no save, so it is refused like broken text.
    EXPECT_FALSE(save.Parse("[1, 2]"));
    EXPECT_FALSE(save.Parse("{nope"));
}

TEST_F(IdleFixture, AFreshInstallStoresTheEmptySaveAndLoadsEverythingAtZero) {
    Boot();
    EXPECT_EQ(Saved().rfind(R"({"buildingLevels":{},)", 0), 0u);
    for (GameEntity* e : game().GetGroup(GameMatcher::IdleStructureLevel()).GetEntities())
        EXPECT_EQ(e->idleStructureLevel().Value, 0);
    EXPECT_FALSE(Island(1)->isIdleIslandUnlocked());
    // Island 0 opens at 0 completed levels.
    EXPECT_TRUE(Island(0)->isIdleIslandUnlocked());
    EXPECT_EQ(Area(0, 0)->idleLastCollected().Value.Ticks(), now);
    EXPECT_EQ(game().idleLevel().Value, 0);
    EXPECT_EQ(game().idleExperience().Value, 0);
}

TEST_F(IdleFixture, ReadingAndWritingBackLeavesTheStoredTextAsItWas) {
    Give(100);
    Boot();
    Buy(Building(0, 0, 0));
    Frame();
    const std::string before = Saved();
    EXPECT_EQ(nlohmann::json::parse(before)["buildingLevels"]["0-0-0"], 1);
    // Dropping and raising the flag brings on a second load. A new time stamped after loading, or
    // a changed key order, would make the two texts differ.
    contexts->app->isCloudSaveLoaded(false);
    contexts->app->isCloudSaveLoaded(true);
    Frame();
    Frame();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Building(0, 0, 0)->idleStructureLevel().Value, 1);
}

TEST_F(IdleFixture, TheWritersKeysForStructuresAndIslands) {
    Give(100);
    Boot(true, 20);
    Buy(Building(0, 1, 0));
    GameEntity* upgrade = game().GetEntityWithIdleIslandUpgrade(0, 0, 0);
    Buy(upgrade);
    Frame();
    const nlohmann::json stored = nlohmann::json::parse(Saved());
    EXPECT_EQ(stored["buildingLevels"]["0-1-0"], 1);
    EXPECT_EQ(stored["islandUpgradeLevels"]["0-0-0"], 1);
    EXPECT_EQ(stored["islandUnlocked"]["1"], 1);
    // The collect time goes to two places: under the area index alone, which islands share, and
    // under island and area together. The clock has not moved since Boot, so both equal now.
    EXPECT_EQ(stored["areaLastCollected"]["1"], std::to_string(now));
    EXPECT_EQ(stored["islandAreaLastCollected"]["0-1"], std::to_string(now));
}

TEST_F(IdleFixture, AreasOfOneIndexOnTwoIslandsKeepTheirOwnTimes) {
    Give(100);
    Boot(true, 20);
    Buy(Building(0, 0, 0));
    const int64_t first = now;
    Advance(30);
    // Bought 30 s later in an area with the same index 0. Both purchases write the shared entry
    // "0", so island 0 would come back 30 s late if its time were read from there.
    Buy(Building(1, 0, 0));
    Frame();
    contexts->app->isCloudSaveLoaded(false);
    contexts->app->isCloudSaveLoaded(true);
    Frame();
    EXPECT_EQ(Area(0, 0)->idleLastCollected().Value.Ticks(), first);
    EXPECT_EQ(Area(1, 0)->idleLastCollected().Value.Ticks(), now);
    // Older versions read the shared entry: the last written one.
    EXPECT_EQ(nlohmann::json::parse(Saved())["areaLastCollected"]["0"], std::to_string(now));
}

TEST_F(IdleFixture, LevelAndExperienceFollowTheLoadedLevels) {
    backend->data().SetString(IdleService::IdleKey,
                              R"({"buildingLevels":{"0-0-0":3,"0-0-1":2},"decorationLevels":{"0-0-0":1}})", true);
    Boot();
    // 3 × 5 (building 0), 2 × 5 (building 1), 5 (decoration level 1): 30 → 10 passes level 0, 20 level 1.
    EXPECT_EQ(game().idleLevel().Value, 2);
    EXPECT_EQ(game().idleExperience().Value, 0);
    // Levels reached by adding up a loaded save are no level-ups of this session, so they are
    // neither tracked nor logged.
    EXPECT_TRUE(Named(*proxy, "idle_upgrade").empty());
    EXPECT_TRUE(LogLines("TrackIdleLevelUp").empty());
}

TEST_F(IdleFixture, AnUnreadableSaveIsKeptAsideOnceAndPlayGoesOn) {
    backend->data().SetString(IdleService::IdleKey, "{not json", true);
    Give(100);
    Boot();
    EXPECT_EQ(backend->data().GetString("Game.Idle.unreadable"), "{not json");
    Buy(Building(0, 0, 0));
    Frame();
    EXPECT_EQ(nlohmann::json::parse(Saved())["buildingLevels"]["0-0-0"], 1);
    EXPECT_EQ(backend->data().GetString("Game.Idle.unreadable"), "{not json");
}

TEST_F(IdleFixture, ASaveFromANewerVersionIsWrittenBackUnchangedButForTheChangedEntry) {
    // No area of the test configuration has a building 7-7-7, "skins" is an unknown section, and
    // levels 9 and 8 exceed tables of 4 and 3 entries. Island 0 is already stored as open, so its
    // opening adds no difference.
    const std::string newer =
        R"({"buildingLevels":{"0-0-0":9,"0-0-1":1,"7-7-7":3},"decorationLevels":{"0-0-0":8},)"
        R"("decorationAdsWatched":{},"islandUnlockSeen":{},"islandUnlocked":{"0":1},"islandUpgradeLevels":{},)"
        R"("areaLastCollected":{},"islandAreaLastCollected":{},"skins":{"a":1}})";
    backend->data().SetString(IdleService::IdleKey, newer, true);
    Give(100);
    Boot();
    // Level 9 of a 4-level building counts as the maximum.
    EXPECT_EQ(Building(0, 0, 0)->idleStructureLevel().Value, 3);
    EXPECT_TRUE(Building(0, 0, 0)->isIdleStructureMaxed());
    EXPECT_EQ(game().GetEntityWithIdleDecoration(0, 0, 0)->idleStructureLevel().Value, 2);
    Frame();
    Buy(Building(0, 0, 1));
    Frame();
    // ordered_json keeps the keys in their stored order, where plain json would sort them, so the
    // comparison of the dumps covers order too. The 9 and the 8 must survive in the text although
    // the entities hold 3 and 2.
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(newer);
    nlohmann::ordered_json stored = nlohmann::ordered_json::parse(Saved());
    EXPECT_EQ(stored["buildingLevels"]["0-0-1"], 2);
    expected["buildingLevels"]["0-0-1"] = 2;
    // The times of the loaded areas are written as the writer finds them missing.
    stored.erase("areaLastCollected");
    stored.erase("islandAreaLastCollected");
    expected.erase("areaLastCollected");
    expected.erase("islandAreaLastCollected");
    EXPECT_EQ(stored.dump(), expected.dump());
}

TEST_F(IdleFixture, AClockSetBackADayWaitsOneCooldownAtMost) {
    PlayerIdleLevelSave save;
    save.SetBuildingLevel(0, 0, 0, 1);
    save.SetAreaLastCollected(0, engine::DateTime(now, engine::DateTimeKind::Utc));
    save.SetIslandAreaLastCollected(0, 0, engine::DateTime(now, engine::DateTimeKind::Utc));
    backend->data().SetString(IdleService::IdleKey, save.ToJson(), true);
    // The stored times now lie 24 hours ahead. Loading pulls them back to the current clock;
    // otherwise the area would wait those 24 hours plus its 60 s cooldown.
    Advance(-24 * 3600);
    Boot();
    GameEntity* area = Area(0, 0);
    EXPECT_EQ(area->idleLastCollected().Value.Ticks(), now);
    Frame();
    EXPECT_EQ(nlohmann::json::parse(Saved())["islandAreaLastCollected"]["0-0"], std::to_string(now));
    Advance(61);
    Frame();
    EXPECT_TRUE(area->isIdleAreaReadyToCollect());
}

TEST_F(IdleFixture, AWeekAwayPaysOneGainPerArea) {
    Give(1000);
    Boot(true, 20);
    for (int i = 0; i < 3; ++i) Buy(Building(0, 0, 0));
    Buy(Building(0, 1, 0));
    Frame();
    Advance(7 * 24 * 3600);
    Frame();
    // Read after the purchases, so their cost stays out of the sum. The week holds 10080 cooldowns
    // of 60 s, yet area 0 pays 30 once and area 1 pays 10 once.
    const int before = Balance();
    for (GameEntity* area : game().GetGroup(GameMatcher::IdleAreaReadyToCollect()).GetEntities())
        area->doIdleAreaCollect(true);
    Frame();
    EXPECT_EQ(Balance(), before + 30 + 10);
    // The clock has not moved since the collection, so asking again pays nothing.
    for (GameEntity* area : {Area(0, 0), Area(0, 1)}) area->doIdleAreaCollect(true);
    Frame();
    EXPECT_EQ(Balance(), before + 30 + 10);
}

TEST_F(IdleFixture, BothOlderLayoutsMoveIntoTheSave) {
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // Written straight to the store before Boot, because the first load moves the old keys. Two
    // numbers mean area and building, so 1-0 becomes 0-1-0; three already begin with the island.
    store.SetInt("Game.Idle.Building.1-0.Level", 2);  // oldest layout, island 0 implied
    store.SetInt("Game.Idle.Decoration.0-0.Level", 1);
    store.SetInt("Game.Idle.Building.1-0-0.Level", 3);  // newer layout
    store.SetInt("Game.Idle.Island.1.Unlocked", 1);
    store.SetString("Game.Idle.Area.1.LastCollected", "638000000000000000");
    store.SetInt("Game.Idle.Decoration.0-0.AdsWatched", 4);
    store.SetString("Game.Idle.Upgrade.0-0-0.Level", "high");  // the wrong kind: left
    store.SetInt("Game.TotalIdleCollect", 77);
    Boot();
    const nlohmann::json stored = nlohmann::json::parse(Saved());
    EXPECT_EQ(stored["buildingLevels"]["0-1-0"], 2);
    EXPECT_EQ(stored["buildingLevels"]["1-0-0"], 3);
    EXPECT_EQ(stored["decorationLevels"]["0-0-0"], 1);
    EXPECT_EQ(stored["islandUnlocked"]["1"], 1);
    EXPECT_EQ(stored["areaLastCollected"]["1"], "638000000000000000");
    EXPECT_EQ(stored["decorationAdsWatched"]["0-0"], 4);
    // The list includes 0-1-0, the three-number form of the first key, although it was not set
    // above: the move must not leave it behind.
    for (const char* key : {"Game.Idle.Building.1-0.Level", "Game.Idle.Building.0-1-0.Level",
                            "Game.Idle.Building.1-0-0.Level", "Game.Idle.Island.1.Unlocked"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_TRUE(store.HasKey("Game.Idle.Upgrade.0-0-0.Level"));
    EXPECT_EQ(contexts->gameState->totalIdleCollect().Value, 77);
    EXPECT_EQ(Building(0, 1, 0)->idleStructureLevel().Value, 2);
    // Boot ran with 0 completed levels, so island 1 is open through the migrated flag.
    EXPECT_TRUE(Island(1)->isIdleIslandUnlocked());
}

}  // namespace
}  // namespace corvane::idle_test
