// The program's idle run: the automatic player reaches the idle world through the HUD's button and plays it
// through pointer taps on the views (areas, cards, bubbles, collect-all, the back arrow), every line of it
// adding up; and with a window, the screenshot is the open world's last frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/ProgramRun.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/world/PngCodec.hpp"

namespace corvane {
namespace {

class IdleRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::FreshTestDirectory("corvane-idlerun"); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    testsupport::ProgramRun Run(const std::string& environment, const std::string& arguments) const {
        return testsupport::RunCommand(environment + " \"" + CORVANE_GAME_BINARY + "\" --quiet --data \"" +
                                       CORVANE_SOURCE_DIR + "/data/\" --prefs \"" + (folder / "prefs.db").string() +
                                       "\" " + arguments + " 2>\"" + (folder / "stderr.txt").string() + "\"");
    }

    static std::vector<std::string> IdleLines(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Corvane: idle ", 0) == 0) lines.push_back(line.substr(14));
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(IdleRunTest, TheHeadlessRunPlaysTheWorldThroughTapsAndEveryLineAddsUp) {
    const testsupport::ProgramRun run = Run("", "--headless --levels 4 --idle 70");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> lines = IdleLines(run.out);
    ASSERT_GE(lines.size(), 4u) << run.out;

    static const std::regex open(R"(open: balance (\d+), idle level 0, experience 0/10, total 0)");
    static const std::regex buy(R"(buy (\d+-\d+-\d+) level (\d+): cost (\d+), balance (\d+))");
    static const std::regex collect(R"(collect (\d+-\d+): \+(\d+), balance (\d+), total (\d+))");
    static const std::regex all(R"(collect all: \+(\d+) \(x3\), balance (\d+), total (\d+))");
    static const std::regex close(R"(close: balance (\d+), idle level \d+, experience \d+/\d+, total (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, open)) << lines[0];
    long balance = std::stol(m[1]), total = 0;
    EXPECT_EQ(lines[1], "world: 3 islands, 10 areas, 50 structures linked");
    // Each purchase takes its cost, each collect adds its coins to the balance and the total; the first
    // collect after a minute is the one collect-all (three times the areas' coins).
    std::vector<std::string> steps;
    int collectAlls = 0;
    bool closed = false;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (std::regex_match(line, m, buy)) {
            balance -= std::stol(m[3]);
            EXPECT_EQ(std::stol(m[4]), balance) << line;
            steps.push_back("buy " + m[1].str() + " level " + m[2].str() + ": cost " + m[3].str());
        } else if (std::regex_match(line, m, all)) {
            EXPECT_EQ(std::stol(m[1]) % 3, 0) << line;
            balance += std::stol(m[1]);
            total += std::stol(m[1]);
            EXPECT_EQ(std::stol(m[2]), balance) << line;
            EXPECT_EQ(std::stol(m[3]), total) << line;
            ++collectAlls;
            steps.push_back("collect all");
        } else if (std::regex_match(line, m, collect)) {
            EXPECT_EQ(collectAlls, 0) << "a bubble's collect after collect-all: " << line;
            balance += std::stol(m[2]);
            total += std::stol(m[2]);
            EXPECT_EQ(std::stol(m[3]), balance) << line;
            EXPECT_EQ(std::stol(m[4]), total) << line;
            steps.push_back("collect " + m[1].str() + ": +" + m[2].str());
        } else if (std::regex_match(line, m, close)) {
            EXPECT_EQ(std::stol(m[1]), balance) << line;
            EXPECT_EQ(std::stol(m[2]), total) << line;
            closed = true;
        } else {
            ADD_FAILURE() << "an unexpected line: " << line;
        }
    }
    EXPECT_TRUE(closed) << run.out;
    EXPECT_EQ(collectAlls, 1) << run.out;
    // The first steps of a fresh store, as the requests made them before the taps did.
    const std::vector<std::string> first = {"buy 0-0-0 level 1: cost 30", "buy 0-0-1 level 1: cost 30",
                                            "collect 0-0: +20", "buy 0-0-2 level 1: cost 30"};
    ASSERT_GE(steps.size(), first.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4), first) << run.out;

    // In a window (the offscreen driver), the screenshot is the world's last frame, taken while it is open:
    // the islands' grass, none of the main menu's dark background. The store already has the levels.
    const std::string shot = (folder / "world.png").string();
    const testsupport::ProgramRun window = Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                                               "--autoplay --levels 0 --idle 3 --screenshot \"" + shot + "\"");
    if (window.out.find("Corvane: starting in a window") == std::string::npos)
        GTEST_SKIP() << "no window could be opened for the screenshot";
    ASSERT_EQ(window.exitCode, 0) << window.out;
    ASSERT_NE(window.out.find("Corvane: idle open:"), std::string::npos) << window.out;
    const engine::PngCodec::Image image = engine::PngCodec::ReadFile(shot, engine::PngCodec::MaxTextureSide);
    ASSERT_GT(image.width * image.height, 0);
    long grass = 0, menu = 0;
    const long pixels = static_cast<long>(image.width) * image.height;
    for (long p = 0; p < pixels; ++p) {
        const int r = image.rgba[p * 4], g = image.rgba[p * 4 + 1], b = image.rgba[p * 4 + 2];
        if (g > r + 25 && g > b + 25) ++grass;
        if (r < 50 && g < 60 && b < 80 && b > r) ++menu;
    }
    EXPECT_GT(grass, pixels / 50) << "the islands are in the picture";
    EXPECT_LT(menu, pixels / 20) << "the main menu is not";
    // The world was still open when the picture was taken: the run ended on it, before the back arrow.
    EXPECT_EQ(window.out.find("Corvane: idle close:"), std::string::npos) << window.out;
}

}  // namespace
}  // namespace corvane
