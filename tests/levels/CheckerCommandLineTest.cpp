/*
 * Runs the level checker as a separate process and judges it by its exit code and printed text.
 * The fixture writes a configuration and small images into a temporary directory before each test
 * and deletes them afterwards; a test quotes a path, adds options and searches the output. The
 * last test needs no fixture, as it reads a level from the source tree.
 */
#include "LevelFixtures.hpp"
#include "common/ProgramRun.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using CheckerRun = corvane::testsupport::ProgramRun;

// Runs the checker with arguments that the tests control (fixed paths and literal tap lists).
CheckerRun Checker(const std::string& args) {
    // Standard error joins standard output, so messages on either stream can be found in out.
    return corvane::testsupport::RunCommand(std::string("'") + CORVANE_LEVEL_CHECKER + "' " + args + " 2>&1");
}

class CheckerCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("levels_cli_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // A configuration beside the image, found without --config; its colours are those of the fixtures.
        std::ofstream(dir_ / "qor_config.json") << R"({
          "OccupationColors": [[0,1,0,1],[1,0,0,1],[0,0,1,1],[1,1,0,1]],
          "EnemyColors": [[1,0,0,1],[0,0,1,1],[1,1,0,1]],
          "PlayerColor": [0,0.8,0,1], "EmptyColor": [1,1,1,1], "FlipTime": 0.3,
          "StarRequiredCoverage": [0.5, 0.8, 1.0],
          "LevelTextures": ["row.png"], "BonusTextures": ["row.png"], "ChallengeTextures": ["flood.png"]
        })";
        levels::testing::Picture({"P.......", "_P_____1"}).Save((dir_ / "row.png").string());
        levels::testing::Picture({"1wwk", "1212", "1122"}).Save((dir_ / "flood.png").string());
        // One column wider than a level image may be: refused before it is decoded.
        levels::LevelImage(levels::LevelImage::MaxSide + 1, 2, levels::Rgba{255, 255, 255, 255})
            .Save((dir_ / "wide.png").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The quotes keep the shell from splitting the path, which must itself hold no single quote.
    std::string Path(const char* name) const {
        std::string quoted(1, '\'');
        quoted += (dir_ / name).string();
        quoted += '\'';
        return quoted;
    }

    std::filesystem::path dir_;
};

}  // namespace

// The solution tap at x=1 and the enemy at x=7 spread one cell a step, and the player takes the
// contested x=4: 5 of 8 cells, 62.5%. The thresholds 31.25, 50 and 62.5 round half to even, so the
// last becomes 62.
TEST_F(CheckerCommandLineTest, PlaysTheSolutionWhenNoTapsAreGiven) {
    const CheckerRun r = Checker(Path("row.png"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("taps: solution\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("board:\n00000111\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("winner: 0 (player)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("share: 0.6250 (62%)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("thresholds: 31 50 62\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stars: 3\n"), std::string::npos) << r.out;
}

// From x=0 the sides meet at 4 cells each, and a tie goes to the enemy. Stars do not depend on
// winning: 50% reaches 31 and 50 but not 62.
TEST_F(CheckerCommandLineTest, PlaysGivenTapsAndReportsALoss) {
    const CheckerRun r = Checker(Path("row.png") + " --taps '0,0'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("board:\n00001111\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("winner: 1 (enemy)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stars: 2\n"), std::string::npos) << r.out;

    // An empty list differs from leaving out --taps: nothing is placed, and the solution cell
    // prints as empty.
    const CheckerRun none = Checker(Path("row.png") + " --taps ''");
    EXPECT_NE(none.out.find("state: placing\n"), std::string::npos) << none.out;
    EXPECT_NE(none.out.find("board:\n_______1\n"), std::string::npos) << none.out;
}

TEST_F(CheckerCommandLineTest, RecognisesChallengeImagesFromTheConfiguration) {
    // The first tap turns the blue region on the right red; the second names no colour, yet turns
    // the last blue cell at (1,1) red too.
    const CheckerRun r = Checker(Path("flood.png") + " --taps '2,0,0 1,1'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("kind: challenge\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("board:\n1111\n1111\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("winner: player\n"), std::string::npos) << r.out;
}

// Exit code 2 marks bad arguments, 1 a file that cannot be opened or used. A missing --config file
// is an error even though a good configuration lies beside the image.
TEST_F(CheckerCommandLineTest, BadInputFailsWithAMessage) {
    struct Case {
        std::string args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"", 2, "usage"},
        {Path("row.png") + " --taps '1;2'", 2, "bad tap"},
        {Path("missing.png"), 1, "cannot read level image"},
        {Path("qor_config.json"), 1, "not a PNG image"},
        {Path("wide.png"), 1, "at most 64 pixels a side"},
        {Path("row.png") + " --config " + Path("nope.json"), 1, "cannot open configuration"},
    };
    for (const Case& c : cases) {
        const CheckerRun r = Checker(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    }
}

// Without --taps the lint run also plays the solution, hence the check for a winner.
TEST(CheckerShippedLevelTest, LintsAShippedLevelCleanly) {
    const std::string image = levels::testing::SourceDir() + "/data/levels/normal/level_01.png";
    const CheckerRun r = Checker("--lint '" + image + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("problem:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("winner: 0 (player)"), std::string::npos) << r.out;
}
