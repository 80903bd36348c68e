// Scenarios over two runs of the game program on one preferences store.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ProgramRun.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "services/migrations/CloudSaveCache.hpp"

namespace {

// The exit code starts at -1, so a result that was never filled in does not pass for a successful
// run.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game as a separate process, so state passes between runs only through the preferences
// file. The paths are quoted because they may contain spaces, and 2>&1 puts error output into the
// same text that the tests search and print on failure.
RunResult RunGame(const std::string& arguments) {
    const corvane::testsupport::ProgramRun run =
        corvane::testsupport::RunCommand(std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --data \"" +
                                         CORVANE_SOURCE_DIR + "/data\" " + arguments + " 2>&1");
    return {run.exitCode, run.out};
}

class TwoRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        // The test name keeps the tests of this fixture apart. The seed can be the same in two
        // sessions, so a folder left by an aborted run is removed before a new one is made.
        folder = std::filesystem::temp_directory_path() /
                 ("corvane-two-runs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = (folder / "prefs.db").string();
    }
    void TearDown() override {
        // The reset closes the store first, so its file is no longer open when the folder is
        // deleted.
        engine::StaticReset::RunAll();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::string prefs;
};

TEST_F(TwoRunsTest, CoinsAddedThroughADebugOptionSurviveTheNextRun) {
    const RunResult first = RunGame("--frames 60 --prefs \"" + prefs + "\" --debug-option Add1000Currency");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_NE(first.output.find("Loading finished."), std::string::npos) << first.output;

    engine::PlayerPrefsStore::SetPath(prefs);
    // Kept for the comparison after the second run, which must find this identifier and not create
    // a new one.
    const std::string install = engine::PlayerPrefsStore::Instance().GetString("Corvane.App.Install", "");
    // The default of -1 cannot be mistaken for a stored balance, so a missing key fails
    // differently from a balance of 0.
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Game.Currency.GC", -1), 1000);
    EXPECT_FALSE(install.empty());
    engine::StaticReset::RunAll();  // closes the store before the second run opens it

    // This run only prints the balance. The 1000 it reports must come from the file, since nothing
    // is added this time.
    const RunResult second = RunGame("--frames 60 --prefs \"" + prefs + "\" --debug-option Currency");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Debug option Currency = 1000"), std::string::npos) << second.output;

    engine::PlayerPrefsStore::SetPath(prefs);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Game.Currency.GC", -1), 1000);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetString("Corvane.App.Install", ""), install);
}

// An installation of an earlier version: its progress only in the cloud-save cache, where every value is
// text. The first start restores it, and the coins and the level progress are the player's again.
TEST_F(TwoRunsTest, AnOldCloudSaveCacheBringsBackCoinsAndProgress) {
    {
        // A local store in its own block: it is saved and destroyed before the game opens the same
        // file.
        engine::PlayerPrefsStore old(prefs);
        old.SetString("PlayFab.PlayerDataCache.Save",
                      corvane::CloudSaveCache::Encode({{"Game.Currency", "250"},
                                                       {"Game.CompletedLevels", "7"},
                                                       {"Game.HighestLevel", "7"},
                                                       {"PlayFab.LastSaveTimeUTC", "2022-03-04T05:06:07Z"}}));
        ASSERT_TRUE(old.Save());
    }
    const RunResult run = RunGame("--frames 60 --prefs \"" + prefs + "\" --debug-option Currency");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Debug option Currency = 250"), std::string::npos) << run.output;

    engine::PlayerPrefsStore::SetPath(prefs);
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // The text "250" under the old name has become the integer 250 under the new one; both level
    // counts likewise turn from "7" into 7.
    EXPECT_EQ(store.GetInt("Game.Currency.GC", -1), 250);
    EXPECT_EQ(store.GetInt("Qor.CompletedLevels", -1), 7);
    EXPECT_EQ(store.GetInt("Qor.HighestLevel", -1), 7);
    // The old names must not be copied into the store beside the new ones.
    EXPECT_FALSE(store.HasKey("Game.Currency"));
    EXPECT_FALSE(store.HasKey("Game.CompletedLevels"));
}

// Per-level stars and bonus flags of an earlier version are rebuilt by the cloud migration the shipped
// configuration lists, once the game is active.
TEST_F(TwoRunsTest, LegacyLevelStarsAndBonusFlagsAreRebuiltAtStartUp) {
    {
        engine::PlayerPrefsStore old(prefs);
        // Two completed levels, matching the star entries for levels 0 and 1 below.
        old.SetInt("Qor.CompletedLevels", 2);
        old.SetInt("Level0Stars", 2);
        old.SetInt("Level1Stars", 1);
        old.SetInt("bonusLevel0", 1);
        old.SetInt("bonusLevel1", 0);
        old.SetInt("LevelBonus0Stars", 2);
        ASSERT_TRUE(old.Save());
    }
    const RunResult run = RunGame("--frames 60 --prefs \"" + prefs + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    engine::PlayerPrefsStore::SetPath(prefs);
    engine::PlayerPrefsStore& store = engine::PlayerPrefsStore::Instance();
    // Compared as exact text, so key order and the absence of spaces count too. Level0Stars = 2
    // and Level1Stars = 1 become {"0":2,"1":1}.
    EXPECT_EQ(store.GetString("Qor.LevelStars"), R"({"0":2,"1":1})");
    // Of the two bonus flags only bonusLevel0 is 1, so the count is 1.
    EXPECT_EQ(store.GetInt("Qor.CompletedBonusLevels", -1), 1);
    EXPECT_EQ(store.GetString("Qor.LevelBonusStars"), R"({"0":2})");
    for (const char* gone : {"Level0Stars", "Level1Stars", "bonusLevel0", "LevelBonus0Stars"})
        EXPECT_FALSE(store.HasKey(gone)) << gone;
    // Reading 0 and not the default -1 proves that the key is still there.
    EXPECT_EQ(store.GetInt("bonusLevel1", -1), 0);  // not a completion: left in place
}

}  // namespace
