// Scenarios over two runs of the game program on one preferences store.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/ProgramRun.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& arguments) {
    const corvane::testsupport::ProgramRun run = corvane::testsupport::RunCommand(
        std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --data \"" + CORVANE_SOURCE_DIR + "/data\" " +
        arguments + " 2>&1");
    return {run.exitCode, run.out};
}

class TwoRunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        folder = std::filesystem::temp_directory_path() /
                 ("corvane-two-runs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = (folder / "prefs.db").string();
    }
    void TearDown() override {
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
    const std::string install = engine::PlayerPrefsStore::Instance().GetString("Corvane.App.Install", "");
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Game.Currency.GC", -1), 1000);
    EXPECT_FALSE(install.empty());
    engine::StaticReset::RunAll();  // closes the store before the second run opens it

    const RunResult second = RunGame("--frames 60 --prefs \"" + prefs + "\" --debug-option Currency");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Debug option Currency = 1000"), std::string::npos) << second.output;

    engine::PlayerPrefsStore::SetPath(prefs);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("Game.Currency.GC", -1), 1000);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetString("Corvane.App.Install", ""), install);
}

}  // namespace
