// The program itself: how a run ends when its command line, its files or its data are wrong, and what it
// leaves of the player's store.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "common/ProgramRun.hpp"
#include "common/TestEnvironment.hpp"

namespace corvane {
namespace {

// A run's standard output, its standard error and its exit code.
struct RunOutput {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Shipped(const std::string& inData) { return std::string(CORVANE_SOURCE_DIR) + "/data/" + inData; }

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::FreshTestDirectory("corvane-programrun"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the program headless with the given arguments (and the shipped data unless they name --data).
    RunOutput Run(const std::string& arguments) const { return RunWith("", arguments + " --headless"); }
    // Runs the program under the given environment settings ("NAME=value ...").
    RunOutput RunWith(const std::string& environment, const std::string& arguments) const {
        std::string command = environment + " \"" + CORVANE_GAME_BINARY + "\" ";
        if (arguments.find("--data") == std::string::npos) command += "--data \"" + Shipped("") + "\" ";
        command += arguments + " 2>\"" + (folder / "stderr.txt").string() + "\"";
        const testsupport::ProgramRun run = testsupport::RunCommand(command);
        return {run.exitCode, run.out, ReadAll(folder / "stderr.txt")};
    }

    // A copy of the shipped data in which `file` holds `content`.
    std::string DataWith(const std::string& file, const std::string& content) const {
        const std::filesystem::path data = folder / "data";
        std::filesystem::copy(Shipped(""), data, std::filesystem::copy_options::recursive);
        std::ofstream(data / file, std::ios::binary | std::ios::trunc) << content;
        return data.string();
    }

    std::filesystem::path folder;
};

int FramesRun(const std::string& out) {
    std::smatch match;
    static const std::regex stopped("Corvane: stopped after ([0-9]+) frames");
    return std::regex_search(out, match, stopped) ? std::stoi(match[1]) : -1;
}

TEST_F(ProgramRunTest, HelpAndMalformedCommandLines) {
    const RunOutput help = Run("--help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind("usage: corvane ", 0), 0u) << help.out;

    const RunOutput unknown = Run("--quiet --colour red");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err.rfind("corvane: unknown argument '--colour'\nusage: corvane ", 0), 0u) << unknown.err;
    EXPECT_EQ(unknown.out, "");

    const RunOutput taps = Run("--quiet --level \"" + Shipped("levels/normal/level_01.png") + "\" --taps \"1,x\"");
    EXPECT_EQ(taps.exitCode, 2);
    EXPECT_EQ(taps.err.rfind("corvane: --taps: ", 0), 0u) << taps.err;
}

// A folder or a path that cannot be read gets one line naming it and exit 1, before the game starts.
TEST_F(ProgramRunTest, UnusablePathsGetOneLineNamingThem) {
    std::filesystem::create_directories(folder / "dir");
    std::ofstream(folder / "file") << "x";
    const std::string dir = (folder / "dir").string();
    const std::string file = (folder / "file").string();
    struct Case {
        std::string arguments;
        std::string line;
    } cases[] = {
        {"--level \"" + dir + "\"", "corvane: --level '" + dir + "' is a directory\n"},
        {"--level \"" + dir + "/none.png\"", "corvane: --level '" + dir + "/none.png' does not exist\n"},
        {"--prefs \"" + dir + "\"", "corvane: --prefs '" + dir + "' is a directory\n"},
        {"--prefs \"" + file + "/p.db\"",
         "corvane: --prefs '" + file + "/p.db' cannot be created: '" + file + "' is not a folder\n"},
        {"--levels 1 --prefs \"" + dir + "\"", "corvane: --prefs '" + dir + "' is a directory\n"},
    };
    for (const Case& c : cases) {
        for (const char* quiet : {"--quiet ", ""}) {
            const RunOutput run = Run(quiet + c.arguments);
            EXPECT_EQ(run.exitCode, 1) << c.arguments;
            EXPECT_EQ(run.err, c.line) << c.arguments;
            EXPECT_EQ(run.out, "") << c.arguments;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "dir"));
}

// Broken shipped data stops the run in its first frames, printed under --quiet too, with exit 1; without the
// mend such runs used up their frames and exited 0.
TEST_F(ProgramRunTest, BrokenDataEndsTheRunNamingTheFile) {
    struct Case {
        const char* file;
        std::string content;
        std::string named;
        std::string member;  // also named, when the file is read but a member has the wrong form
    } cases[] = {
        {"addressables/configs/AppConfig.json", "{ broken", "AppConfig.json", ""},
        {"addressables/configs/AppConfig.json", R"({"TargetFrameRate": 1e12})", "AppConfig.json",
         "\"TargetFrameRate\""},
        {"addressables/catalog.json", "[1, 2", "catalog.json", ""},
        {"addressables/catalog.json", R"({"assets": [{"address": "A", "kind": "prefab", "downloadSize": -1}]})",
         "catalog.json", "downloadSize"},
        {"levels/normal/level_01.png", "not an image", "level_01.png", ""},
        {"addressables/configs/ThemesConfig.json", "{ \"Themes\": [ { \"Id\": \"Default\" } ] }",
         "ThemesConfig.json: theme \"Default\", property \"Music\"", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder / "data");
        const std::string data = DataWith(c.file, c.content);
        const RunOutput run = Run("--quiet --levels 2 --data \"" + data + "\"");
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.out << run.err;
        const std::size_t last = run.err.rfind("corvane: ");
        ASSERT_NE(last, std::string::npos) << c.file << "\n" << run.err;
        EXPECT_NE(run.err.find(c.named, last), std::string::npos) << c.file << "\n" << run.err;
        EXPECT_NE(run.err.find(c.member, last), std::string::npos) << c.file << "\n" << run.err;
        const int frames = FramesRun(run.out);
        EXPECT_GE(frames, 0) << run.out;
        EXPECT_LT(frames, 200) << c.file << "\n" << run.out;
        EXPECT_EQ(run.out.find("Corvane: level "), std::string::npos) << c.file << "\n" << run.out;
    }
    // A missing catalog collection is refused before the first frame.
    std::filesystem::remove_all(folder / "data");
    const std::string data = DataWith("catalogs/AddressableAssetsCatalogCollection.json", "");
    std::filesystem::remove(std::filesystem::path(data) / "catalogs/AddressableAssetsCatalogCollection.json");
    const RunOutput missing = Run("--quiet --data \"" + data + "\"");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("AddressableAssetsCatalogCollection.json"), std::string::npos) << missing.err;
    // So is one with a reference of the wrong form, naming it.
    std::filesystem::remove_all(folder / "data");
    const RunOutput wrong = Run(
        "--quiet --data \"" +
        DataWith("catalogs/AddressableAssetsCatalogCollection.json", R"({"Level": {"LevelCompleteParticlesRef": 7}})") +
        "\"");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("\"Level.LevelCompleteParticlesRef\""), std::string::npos) << wrong.err;
}

TEST_F(ProgramRunTest, ScriptedPressesRunInOrderAndAStepLeftWaitingExitsWithFour) {
    const RunOutput run = Run("--quiet --frames 900 --press PlayButton --press PauseButton");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t play = run.out.find("Corvane: pressed PlayButton");
    const std::size_t pause = run.out.find("Corvane: pressed PauseButton");
    ASSERT_NE(play, std::string::npos) << run.out;
    ASSERT_NE(pause, std::string::npos) << run.out;
    EXPECT_LT(play, pause);
    EXPECT_EQ(run.out.find("Corvane: level "), std::string::npos) << "no automatic player";

    const RunOutput missing = Run("--quiet --frames 200 --back --press NoSuchButton");
    EXPECT_EQ(missing.exitCode, 4) << missing.out << missing.err;
    EXPECT_NE(missing.out.find("Corvane: pressed back"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("Corvane: nothing named NoSuchButton to press"), std::string::npos) << missing.out;
}

// The data-deletion form headless: a typed e-mail, Send against the shipped (empty) endpoint, the failure popup
// closed. The typed text never shows in the output.
TEST_F(ProgramRunTest, TheDeletionFormIsReachedAndTypedIntoByScript) {
    const std::string prefs = (folder / "prefs.db").string();
    const RunOutput run = Run("--frames 1500 --prefs \"" + prefs +
                              "\" --press SettingsButton --press GdprButton --press DeleteDataButton"
                              " --type EmailInputLabel=anna@example.com --press SendRequestButton --press OkButton");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Corvane: typed into EmailInputLabel"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Corvane: pressed OkButton"), std::string::npos) << run.out;
    EXPECT_EQ((run.out + run.err).find("anna@example.com"), std::string::npos) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("The view could not be created"), std::string::npos) << run.out << run.err;
}

// In a window the error is shown and the window stays until it is closed (here: until the screenshot's frame
// asks the game to quit); the run still exits with 1.
TEST_F(ProgramRunTest, AWindowShowsTheStartupErrorUntilItIsClosed) {
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"addressables/configs/AppConfig.json", "corvane: Addressables: '"},
        {"catalogs/AddressableAssetsCatalogCollection.json", "corvane: the asset catalogs '"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder / "data");
        const std::string data = DataWith(c.file, "{ broken");
        const std::string shot = (folder / "shot.png").string();
        std::filesystem::remove(shot);
        const RunOutput run = RunWith("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                                      "--quiet --data \"" + data + "\" --screenshot \"" + shot + "\" --frames 40");
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.out << run.err;
        EXPECT_NE(run.out.find("Corvane: starting in a window"), std::string::npos) << run.out;
        EXPECT_EQ(FramesRun(run.out), 40) << c.file << "\n" << run.out;
        EXPECT_TRUE(std::filesystem::exists(shot)) << c.file;
        EXPECT_NE(run.err.find(std::string(c.error) + data + "/" + c.file + "'"), std::string::npos) << run.err;
    }
}

TEST_F(ProgramRunTest, AGivenLevelLeavesThePlayersStoreAsItWas) {
    const std::filesystem::path prefs = folder / "prefs.db";
    const RunOutput first = Run("--quiet --levels 1 --prefs \"" + prefs.string() + "\"");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string before = ReadAll(prefs);
    ASSERT_FALSE(before.empty());

    const RunOutput level =
        Run("--quiet --level \"" + Shipped("levels/normal/level_12.png") + "\" --prefs \"" + prefs.string() + "\"");
    ASSERT_EQ(level.exitCode, 0) << level.out << level.err;
    EXPECT_NE(level.out.find("Corvane: level 1, Normal: won"), std::string::npos) << level.out;
    EXPECT_EQ(ReadAll(prefs), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db-wal"));
}

// A store that cannot be written (here: a folder where nothing can be created) runs on memory; the run says
// that its last save failed and exits 1.
TEST_F(ProgramRunTest, AFailedLastSaveIsReported) {
    const std::string prefs = "/proc/corvane-cannot-exist/prefs.db";
    const RunOutput run = Run("--quiet --frames 120 --prefs " + prefs);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("corvane: the preferences could not be saved to '" + prefs + "'"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace corvane
