// The idle economy's numbers: the rounding, the generated level records of a building, the entity keys and
// the checks of the configuration file.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "idle/IdleService.hpp"
#include "idle/IdleStructureConfigSystems.hpp"
#include "idle/PrefabIdleConfig.hpp"
#include "idle_test_support.hpp"
#include "model/EntityIndices.hpp"
#include "model/types/IdleBuildingLevelConfig.hpp"

namespace corvane::idle_test {
namespace {

TEST(IdleRoundTest, NearestTiesToEvenAndSaturates) {
    struct Case {
        float value;
        int32_t rounded;
    } cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {12.5f, 12},
        {13.5f, 14},
        {78.0f, 78},
        {3e9f, std::numeric_limits<int32_t>::max()},
        {-3e9f, std::numeric_limits<int32_t>::min()},
        // A cost overflowing to infinity must never turn negative (it would pass the affordability check).
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IdleService::Round(c.value), c.rounded) << c.value;
}

// Both lists are indexed by level, with entry 0 for the level a building has before its first
// purchase.
struct Levels {
    std::vector<int32_t> costs, gains;
};

// Builds a configuration whose tables hold a single entry each, so the indices 0, 0 are the ones
// to ask for. n is the number of records, which makes the highest level n - 1. The multipliers
// default to 1 and so leave the gain unscaled.
Levels BuildingLevels(int32_t b, float d, int32_t s, std::size_t n, float a = 1.0f, float i = 1.0f) {
    PrefabIdleConfig config;
    config.SetEconomy(b, d, 0);
    config.SetLevelMultiplierStart({{{s}}});
    config.SetAreaMultiplier({a});
    config.SetIslandMultiplier({i});
    config.SetBuildingExp({7});
    Levels levels;
    for (const auto& record : IdleInitializeIslandsSystem::BuildingLevels(config, 0, 0, n)) {
        // A cast to a reference throws std::bad_cast on a record of another type, so a wrong
        // record fails the test instead of being skipped.
        const auto& level = dynamic_cast<const IdleBuildingLevelConfig&>(*record);
        // The experience table has one entry, 7, and each level of the building is expected to
        // carry it.
        EXPECT_EQ(level.Experience, 7);
        levels.costs.push_back(level.CurrencyCosts);
        levels.gains.push_back(level.CurrencyGain);
    }
    return levels;
}

TEST(IdleEconomyTest, BuildingCostsAndGainsPerLevel) {
    // The costs fit b × d × (s + level - 1): level 0 gives 10 × 1.5 × 1 = 15 and level 3 gives 15
    // × 4 = 60. With 2, 1.25 and 1 the same rule gives 0, 2.5, 5 and 7.5, which round to 0, 2, 5
    // and 8.
    const Levels worked = BuildingLevels(10, 1.5f, 2, 4);
    EXPECT_EQ(worked.costs, (std::vector<int32_t>{15, 30, 45, 60}));
    EXPECT_EQ(worked.gains, (std::vector<int32_t>{0, 10, 20, 30}));
    // Halfway costs round to the even neighbour.
    EXPECT_EQ(BuildingLevels(2, 1.25f, 1, 4).costs, (std::vector<int32_t>{0, 2, 5, 8}));
    // The island and area factors scale the gain only.
    const Levels scaled = BuildingLevels(10, 1.5f, 2, 3, 1.5f, 2.0f);
    EXPECT_EQ(scaled.costs, (std::vector<int32_t>{15, 30, 45}));
    // Level 1 gains 10 × 1.5 × 2 = 30, while the costs above stay as they were without the
    // factors.
    EXPECT_EQ(scaled.gains, (std::vector<int32_t>{0, 30, 60}));
}

TEST(IdleEconomyTest, EntityKeysKeepIslandsAreasAndStructuresApart) {
    EXPECT_EQ(AreaPrimaryEntityIndex::GetKey(0, 0), 0);
    // The island is shifted by 16 bits and the area added: 2 × 65536 + 3 = 131075.
    EXPECT_EQ(AreaPrimaryEntityIndex::GetKey(2, 3), 131075);
    EXPECT_EQ(BuildingEntityIndex::GetKey(2, 3), 131075);
    // With three parts the fields are ten bits wide: 2 × 1048576 + 3 × 1024 + 5 = 2100229.
    // Buildings, decorations and island upgrades share this layout, so a key tells them apart only
    // together with the index it belongs to.
    EXPECT_EQ(BuildingPrimaryEntityIndex::GetKey(2, 3, 5), 2100229);
    EXPECT_EQ(DecorationPrimaryEntityIndex::GetKey(2, 3, 5), 2100229);
    EXPECT_EQ(IslandUpgradePrimaryEntityIndex::GetKey(2, 3, 5), 2100229);
    EXPECT_NE(AreaPrimaryEntityIndex::GetKey(1, 2), AreaPrimaryEntityIndex::GetKey(0, 2));
}

// The shipped configuration as a base, with one member replaced per case.
nlohmann::json Shipped() { return ReadJson("data/addressables/configs/QorIdleConfig.json"); }

TEST(IdleConfigTest, TheShippedFileReadsAndHoldsTheGamesNumbers) {
    PrefabIdleConfig config;
    PrefabIdleConfig::Read(config, Shipped());
    // A lower bound, so islands can be added to the shipped file without touching this test. It
    // does not stop the test on failure, and the next line reads island 1.
    EXPECT_GE(config.IdleIslands().size(), 3u);
    EXPECT_EQ(config.IdleIslands()[1].UnlockAmountRequired, 15);
    EXPECT_EQ(config.CollectAllMultiplier(), 3);
    EXPECT_EQ(config.MinLevelForIdleWorld(), 4);
    EXPECT_EQ(config.MaxBuildingVisuals(), 5);
    EXPECT_LE(config.IdleCooldownInSeconds()[0], 60);
    // The first building costs 30 and pays 10.
    const auto levels = IdleInitializeIslandsSystem::BuildingLevels(config, 0, 0, 6);
    // Record 1 describes level 1, the first one a player buys; in the worked example above, record
    // 0 is the level that gains nothing.
    EXPECT_EQ(dynamic_cast<const IdleBuildingLevelConfig&>(*levels[1]).CurrencyCosts, 30);
    EXPECT_EQ(dynamic_cast<const IdleBuildingLevelConfig&>(*levels[1]).CurrencyGain, 10);
}

TEST(IdleConfigTest, ABrokenFileNamesTheMemberAndIndex) {
    // Each case replaces one whole member and names a piece of text the error must contain. Where
    // an entry is at fault, its index is expected as well: in {10, 0, 40} the 0 stands at index 1.
    // Tables that are too short are reported by the highest index needed, so {30, 60} fails
    // because indices up to 3 are required.
    struct Case {
        const char* member;
        nlohmann::json value;
        const char* named;
    } cases[] = {
        {"ExperienceBase", nlohmann::json::array(), "member \"ExperienceBase\": needs at least one entry"},
        {"ExperienceBase", {10, 0, 40}, "member \"ExperienceBase[1]\": at least 1"},
        {"MaxBuildingVisuals", 0, "member \"MaxBuildingVisuals\": at least 1"},
        {"IdleCooldownInSeconds",
         {30, 60},
         "member \"IdleCooldownInSeconds\": needs an entry for every area index up to 3"},
        {"AreaMultiplier", {1.0, 1.5, -2.0, 1.0}, "member \"AreaMultiplier[2]\": a finite number of at least 0"},
        {"IslandMultiplier", {1.0}, "member \"IslandMultiplier\": needs an entry for every island index up to 2"},
        {"BuildingExp", {5, 8, 12}, "member \"BuildingExp\""},
        {"LevelMultiplierStart", {{{"Multiplier", {2, 4, 6}}}}, "member \"LevelMultiplierStart\""},
        {"Difficulty", -1.5, "member \"Difficulty\""},
        {"IslandUnlockViews", {{{"Type", "Level"}, {"View", "Idle/Sign"}}}, "\"ComingSoon\""},
        {"IdleIslands",
         {{{"Areas", {{{"Buildings", {{{"Levels", 0}}}}}}}}},
         "member \"IdleIslands[0].Areas[0].Buildings[0].Levels\""},
        {"IdleIslands", {{{"UnlockType", "Later"}}}, "member \"IdleIslands[0].UnlockType\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so the member broken by one case cannot set off the error
        // expected from the next.
        nlohmann::json data = Shipped();
        data[c.member] = c.value;
        PrefabIdleConfig config;
        try {
            PrefabIdleConfig::Read(config, data);
            // Reached only when Read did not throw. The failure is recorded and the loop goes on
            // to the remaining cases.
            ADD_FAILURE() << c.member << " " << c.value.dump() << " was accepted";
        } catch (const std::runtime_error& e) {
            // Looks for a part of the message, so wording around it may change. An exception that
            // is not a runtime_error is not caught here and ends the test.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Index fields in a key have a fixed width. In the three-part layout, area 1024 of island 0 would
// give 1024 × 1024 = 1048576, the same key as area 0 of island 1, so Read has to refuse lists that
// are too long.
TEST(IdleConfigTest, IndexRangesTheKeysCanHold) {
    nlohmann::json data = Shipped();
    nlohmann::json area = {{"Buildings", nlohmann::json::array()}};
    data["IdleIslands"][0]["Areas"] = nlohmann::json::array();
    // Adds one area more than the limit. The areas have empty building lists, which keeps the data
    // small.
    for (int a = 0; a < PrefabIdleConfig::MaxAreasOrStructures + 1; ++a)
        data["IdleIslands"][0]["Areas"].push_back(area);
    PrefabIdleConfig config;
    EXPECT_THROW(PrefabIdleConfig::Read(config, data), std::runtime_error);
}

}  // namespace
}  // namespace corvane::idle_test
