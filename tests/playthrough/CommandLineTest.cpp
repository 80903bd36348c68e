// The program itself: playing shipped levels headless, playing one given image, and refusing images and taps
// that cannot be played.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CheckerSupport.hpp"
#include "common/ProgramRun.hpp"
#include "ReferenceChecker.hpp"

namespace corvane::playthrough {
namespace {

using testsupport::ProgramRun;

// Runs the program through the shell and waits for its exit code and output. Errors are merged
// into the same text by 2>&1, so tests can search one string for results and messages alike.
// `arguments` is pasted in as it stands: callers must quote paths and tap lists that contain
// spaces.
ProgramRun RunGame(const std::string& arguments) {
    return testsupport::RunCommand(std::string("\"") + CORVANE_GAME_BINARY + "\" --headless --quiet --data \"" +
                                   CORVANE_SOURCE_DIR + "/data\" " + arguments + " 2>&1");
}

// The lines after the first line that starts with `prefix`, up to the next "Corvane:" line.
std::string BoardAfter(const std::string& out, const std::string& prefix) {
    // Gives the board text printed under a result line, or an empty string when no line starts
    // with the prefix. Prefixes end in a comma, as in "level 1,", so that level 10 does not match.
    std::istringstream lines(out);
    std::string line;
    std::string board;
    bool in = false;
    // The matching line itself is skipped. After it, lines are collected until the program speaks
    // again.
    while (std::getline(lines, line)) {
        if (!in) {
            in = line.rfind(prefix, 0) == 0;
            continue;
        }
        if (line.rfind("Corvane:", 0) == 0) break;
        // getline drops the line break, and it has to be put back: CheckerText finds the width at
        // the first break and counts the rows by the breaks.
        board += line + "\n";
    }
    return board;
}

// Gives each test its own temporary folder for images and preference files.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        folder =
            std::filesystem::temp_directory_path() / ("corvane-commandline-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files behind, and an old preferences
        // file would change the level a run starts at.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Saves a picture given as text and returns its path for the command line. The top row holds
    // the moves, one per 'P'; the rows below it are the board, with tap row 0 at the bottom.
    std::string Write(const std::string& name, const std::vector<std::string>& rows) {
        const std::string path = (folder / name).string();
        ShippedColourPicture(rows).Save(path);
        return path;
    }

    std::filesystem::path folder;
};

TEST_F(CommandLineTest, PlaysAGivenImageWithItsSolutionOrWithGivenTaps) {
    const levels::CheckerConfig config = ShippedConfig();
    // The twelfth configured texture. The program still reports it as level 1, since it is the one
    // image it was given.
    const std::string shipped = config.ResolvePath(config.LevelTextures[11]);
    // Without --taps the program plays the image's own solution, as the checker does below with
    // SolutionTaps.
    const ProgramRun solution = RunGame("--level \"" + shipped + "\"");
    ASSERT_EQ(solution.exitCode, 0) << solution.out;
    const levels::ReferenceBoard board =
        levels::ReferenceBoard::FromImage(levels::LevelImage::Load(shipped), config, levels::LevelKind::Normal);
    // The expected result is worked out by the reference checker from the same file, not written
    // down here, so the game and the checker must agree on share, stars and board.
    const levels::PlayOutcome won = levels::ReferenceChecker::Play(board, levels::SolutionTaps(board), config);
    // The text stops before the playing time, which the checker does not predict. A share of 0.545
    // is written as "54.5%".
    char line[128];
    std::snprintf(line, sizeof line, "Corvane: level 1, Normal: won, share %.1f%%, %d stars", won.share * 100.0,
                  won.stars);
    EXPECT_NE(solution.out.find(line), std::string::npos) << line << "\n" << solution.out;
    const std::string printed = BoardAfter(solution.out, "Corvane: level 1,");
    // Without this check a missing board would pass: CheckerText counts no rows in an empty text
    // and returns an empty text, equal to it.
    ASSERT_FALSE(printed.empty()) << solution.out;
    EXPECT_EQ(printed, CheckerText(won.board, printed));

    // Taps in the corner far from the enemy lose; the board shows where the colours went.
    const std::string own = Write("own.png", {"PP....", "11____", "1_____", "______"});
    // The picture has two 'P' in its top row, so exactly two taps are due. Both lie in the last
    // column, at the bottom and one above it, while the enemy starts on the left.
    const ProgramRun taps = RunGame("--level \"" + own + "\" --taps \"5,0 5,1\"");
    ASSERT_EQ(taps.exitCode, 0) << taps.out;
    EXPECT_NE(taps.out.find("Corvane: level 1, Normal: lost"), std::string::npos) << taps.out;
    const levels::ReferenceBoard ownBoard =
        levels::ReferenceBoard::FromImage(levels::LevelImage::Load(own), config, levels::LevelKind::Normal);
    const levels::PlayOutcome lost = levels::ReferenceChecker::Play(ownBoard, {{5, 0, -1}, {5, 1, -1}}, config);
    // The checker has to lose as well before its board is a fair reference.
    ASSERT_FALSE(lost.playerWon);
    const std::string lostBoard = BoardAfter(taps.out, "Corvane: level 1,");
    EXPECT_EQ(lostBoard, CheckerText(lost.board, lostBoard));

    // A pocket no colour reaches: the round ends when the spreading stops, the pocket left empty.
    const std::string pocket = Write("pocket.png", {"P.......", "___._1._", "P__.__.."});
    // The board has 11 cells in three parts: 6 on the left, 4 around the enemy and a single one at
    // the right edge. The player fills the left part, and 6 / 11 is 54.5%; the unreached cell
    // still counts in the total.
    const ProgramRun pocketRun = RunGame("--level \"" + pocket + "\"");
    ASSERT_EQ(pocketRun.exitCode, 0) << pocketRun.out;
    EXPECT_NE(pocketRun.out.find("Corvane: level 1, Normal: won, share 54.5%"), std::string::npos) << pocketRun.out;
    const levels::ReferenceBoard pocketBoard =
        levels::ReferenceBoard::FromImage(levels::LevelImage::Load(pocket), config, levels::LevelKind::Normal);
    const levels::PlayOutcome stuck =
        levels::ReferenceChecker::Play(pocketBoard, levels::SolutionTaps(pocketBoard), config);
    const std::string pocketPrinted = BoardAfter(pocketRun.out, "Corvane: level 1,");
    EXPECT_EQ(pocketPrinted, CheckerText(stuck.board, pocketPrinted));
    // The single cell is still empty in the printed board, so the round did not wait for it to
    // fill.
    EXPECT_NE(pocketPrinted.find('_'), std::string::npos) << pocketPrinted;

    // Taps that leave a move unspent never start the spreading: the round is reported unfinished.
    const ProgramRun unfinished = RunGame("--level \"" + own + "\" --taps \"5,0\"");
    // One tap of two. Exit code 3 tells this apart from a finished round, which gives 0 whether
    // won or lost.
    EXPECT_EQ(unfinished.exitCode, 3) << unfinished.out;
    EXPECT_NE(unfinished.out.find("Corvane: level 1, Normal: unfinished"), std::string::npos) << unfinished.out;
}

TEST_F(CommandLineTest, RefusesWhatCannotBePlayedWithAClearErrorAndExitCode) {
    const std::string good = Write("good.png", {"PP....", "1_____", "1___P_", "____P_"});
    const std::string notImage = (folder / "not.png").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the program reads it.
    std::ofstream(notImage) << "not an image";
    // Exit code 2 stands for arguments that are wrong by themselves, 1 for images or taps that
    // fail against the level. So "2" as a tap gives 2, while "9,0" is well formed and gives 1
    // because the board is 6 wide. The picture that would be filled has two moves and just two
    // cells without an enemy.
    struct Case {
        const char* what;
        std::string arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {"not an image", "--level \"" + notImage + "\"", 1, "cannot be read"},
        {"no such file", "--level \"" + (folder / "missing.png").string() + "\"", 1, "missing.png' does not exist"},
        {"an unknown colour", "--level \"" + Write("grey.png", {"PP..", "1_x_", "____"}) + "\"", 1, "does not know"},
        {"no cell", "--level \"" + Write("empty.png", {"PP..", "....", "...."}) + "\"", 1, "has no board cell"},
        {"the last block fills the board", "--level \"" + Write("full.png", {"PP.", "1P_", "11."}) + "\"", 1,
         "the last block would fill the board"},
        {"taps that are no tap list", "--level \"" + good + "\" --taps \"1,1 2\"", 2, "bad tap \"2\""},
        {"a tap off the board", "--level \"" + good + "\" --taps \"1,1 9,0\"", 1, "is off the board"},
        {"taps without a level", "--taps \"1,1\"", 2, "--taps needs --level"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunGame(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << c.what << "\n" << run.out;
        // A refusal must come before play: a result line next to the error would mean the round
        // ran anyway.
        EXPECT_EQ(run.out.find("Corvane: level"), std::string::npos) << c.what << ": played anyway\n" << run.out;
    }
}

TEST_F(CommandLineTest, PlaysTheShippedLevelsOneLinePerLevel) {
    // The preferences file carries the progress from this run to the last one in this test.
    const ProgramRun run = RunGame("--levels 2 --prefs \"" + (folder / "prefs.db").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Corvane: level 1, Normal: won"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Corvane: level 2, Normal: won"), std::string::npos) << run.out;
    // The run must stop after two levels; a third would also shift where the last run continues.
    EXPECT_EQ(run.out.find("Corvane: level 3,"), std::string::npos) << run.out;

    // Without --levels the frame budget bounds the run.
    const ProgramRun bounded = RunGame("--frames 90 --prefs \"" + (folder / "bounded.db").string() + "\"");
    // Stopping at the frame limit is a normal end with exit code 0. This run has its own
    // preferences file, so it cannot move the progress of the other two.
    ASSERT_EQ(bounded.exitCode, 0) << bounded.out;
    EXPECT_NE(bounded.out.find("Corvane: stopped after 90 frames"), std::string::npos) << bounded.out;

    // The next run continues where the progress stands.
    const ProgramRun next = RunGame("--levels 1 --prefs \"" + (folder / "prefs.db").string() + "\"");
    // Levels 1 and 2 were won with the same preferences file, so the one level played here is
    // level 3.
    ASSERT_EQ(next.exitCode, 0) << next.out;
    EXPECT_NE(next.out.find("Corvane: level 3, Normal: won"), std::string::npos) << next.out;
}

}  // namespace
}  // namespace corvane::playthrough
