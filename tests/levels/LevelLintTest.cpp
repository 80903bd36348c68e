/*
 * Checks that the linter accepts playable images and configurations and names the problem in
 * unplayable ones, and that the configuration reader rejects malformed text. Most tests walk a
 * table that pairs one broken input with a fragment of the expected message. Images are drawn as
 * text with the move row first, so the last text row is board row 0.
 */
#include "LevelFixtures.hpp"
#include "LevelLint.hpp"

#include <gtest/gtest.h>

using namespace levels;
using levels::testing::Picture;
using levels::testing::SmallConfig;

namespace {

// Searches for a fragment in the whole list, so a case still passes when its image causes further
// problems or the wording around the fragment changes.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems) {
        if (p.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Flattens the list for failure output; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) {
        s += p + "; ";
    }
    return s;
}

}  // namespace

// In the normal picture two move pixels match two P cells, and playing those wins 9 of the 12
// cells. In the challenge picture red comes before blue when scanned from the bottom left, as in
// EnemyColors.
TEST(LevelLintTest, PlayableImagesPass) {
    EXPECT_TRUE(LevelLint::Check(Picture({".PP.", "1__P", "_P__", "___2"}), SmallConfig(), LevelKind::Normal).empty())
        << Joined(LevelLint::Check(Picture({".PP.", "1__P", "_P__", "___2"}), SmallConfig(), LevelKind::Normal));
    const auto challenge = LevelLint::Check(Picture({"1wwk", "2212", "1122"}), SmallConfig(), LevelKind::Challenge);
    EXPECT_TRUE(challenge.empty()) << Joined(challenge);
}

// Each picture breaks a rule the game relies on. In the full-board case both empty cells are the
// solution, so the second move leaves nothing to spread into. In the losing case the player at
// (3,0) gains only (2,0), while the enemy row takes the other two cells, giving 2 against 6. The
// tie ends 3 against 3, which counts as a loss.
TEST(LevelLintTest, EachUnplayableNormalImageIsReported) {
    struct Case {
        const char* fault;
        std::vector<std::string> rows;
        const char* expected;
    } cases[] = {
        {"first column all holes", {"P..", ".P_", ".1_"}, "first column"},
        {"first row all holes", {"P..", "P_1", "..."}, "first row"},
        {"no move pixel", {"...", "__1", "___"}, "budget is 0"},
        {"solution cells differ from the budget", {"PP.", "P_1", "___"}, "solution cells for a move budget of 2"},
        {"as many empty cells as moves", {"PP.", "P11", "P11"}, "the last block would fill the board"},
        {"pocket cut off by holes", {"P....", "_._.1", "P...."}, "cannot be reached"},
        {"image without board rows", {"PPP"}, "at least one board row"},
        {"the solution loses",
         {"P...", "1111", "___P"},
         "the solution does not win: the player ends with 2 cells, occupant 1 with 6"},
        {"the solution ties", {"P..", "1__", "__P"}, "the solution does not win"},
    };
    for (const Case& c : cases) {
        const auto problems = LevelLint::Check(Picture(c.rows), SmallConfig(), LevelKind::Normal);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.fault << ": " << Joined(problems);
    }
}

// A channel matches when it differs by less than 0.1. White at 220 is off by 35/255 = 0.137 and
// red with 40 by 0.157, so both would silently become holes. Alpha is not read when matching, so
// transparent white would become an empty cell.
TEST(LevelLintTest, PixelsThatOnlyNearlyMatchOrAreTransparentAreReported) {
    struct Case {
        const char* fault;
        Rgba pixel;
        const char* expected;
    } cases[] = {
        {"nearly white", {220, 220, 220, 255}, "nearly matches EmptyColor"},
        {"nearly red", {255, 40, 40, 255}, "nearly matches EnemyColors[0]"},
        {"transparent empty cell", {255, 255, 255, 0}, "transparent but matches EmptyColor"},
    };
    for (const Case& c : cases) {
        LevelImage image = Picture({"P..", "_P1", "___"});
        image.Set(2, 0, c.pixel);
        const auto problems = LevelLint::Check(image, SmallConfig(), LevelKind::Normal);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.fault << ": " << Joined(problems);
    }
    // A pixel matching both the player colour and an enemy colour is an enemy cell, not a usable solution cell.
    auto config = SmallConfig();
    // The P pixel is (0, 0.8, 0), within 0.05 of this colour in every channel, so it matches both.
    // The added occupant colour keeps one entry for the player and one for each of the four
    // enemies.
    config.EnemyColors.push_back({0.05f, 0.85f, 0.05f, 1});
    config.OccupationColors.push_back({0, 0.5f, 0, 1});
    const auto problems = LevelLint::Check(Picture({"P..", "_P1", "___"}), config, LevelKind::Normal);
    EXPECT_TRUE(Mentions(problems, "also matches an enemy colour")) << Joined(problems);
}

// Only enemy colours make challenge cells, so '_' is a hole here. Colour order is judged from the
// bottom left: with "2212" as the last row, blue appears before red although red is first in
// EnemyColors.
TEST(LevelLintTest, EachUnplayableChallengeImageIsReported) {
    struct Case {
        const char* fault;
        std::vector<std::string> rows;
        const char* expected;
    } cases[] = {
        {"all-black move row", {"kkkk", "1212", "1122"}, "no non-black pixel"},
        {"no enemy cell in the first column", {"wwwk", "_212", "_122"}, "first column"},
        {"no enemy cell in the first row", {"wwwk", "1212", "____"}, "first row"},
        {"colours out of order", {"wwwk", "1111", "2212"}, "first appear in EnemyColors order"},
        {"starting colour not on the board", {"3wwk", "1212", "1122"}, "not on the board"},
    };
    for (const Case& c : cases) {
        const auto problems = LevelLint::Check(Picture(c.rows), SmallConfig(), LevelKind::Challenge);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.fault << ": " << Joined(problems);
    }
    auto few = SmallConfig();
    // The board shows red and blue, so a single occupant colour cannot cover both.
    few.OccupationColors.resize(1);
    EXPECT_TRUE(Mentions(LevelLint::Check(Picture({"1wwk", "2212", "1122"}), few, LevelKind::Challenge),
                         "only 1 OccupationColors"));
}

TEST(LevelLintTest, ConfigurationProblemsAreReported) {
    EXPECT_TRUE(LevelLint::CheckConfig(SmallConfig()).empty()) << Joined(LevelLint::CheckConfig(SmallConfig()));
    struct Case {
        const char* fault;
        void (*change)(CheckerConfig&);
        const char* expected;
    } cases[] = {
        {"too few occupant colours", [](CheckerConfig& c) { c.OccupationColors.resize(3); }, "OccupationColors needs"},
        {"enemy too close to empty",
         [](CheckerConfig& c) {
             c.EnemyColors[0] = {0.85f, 0.9f, 0.9f, 1};
         },
         "EnemyColors[0] and EmptyColor"},
        {"player too close to black",
         [](CheckerConfig& c) {
             c.PlayerColor = {0.1f, 0.15f, 0.1f, 1};
         },
         "PlayerColor and black"},
        {"coverage not ascending",
         [](CheckerConfig& c) {
             c.StarRequiredCoverage = {0.5f, 0.4f, 1.0f};
         },
         "not ascending"},
        {"two stars only",
         [](CheckerConfig& c) {
             c.StarRequiredCoverage = {0.5f, 1.0f};
         },
         "three entries"},
        {"no bonus image", [](CheckerConfig& c) { c.BonusTextures.clear(); }, "at least one image"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next.
        CheckerConfig config = SmallConfig();
        c.change(config);
        const auto problems = LevelLint::CheckConfig(config);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.fault << ": " << Joined(problems);
    }
}

// The later texts keep the earlier members valid, so that reading gets as far as the member under
// test. 1e300 is finite as a double but too large for a float. Errors must be std::runtime_error;
// another type would pass the handler and fail the test.
TEST(CheckerConfigTest, MalformedFilesGiveClearErrors) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not an object"},
        {R"({"OccupationColors": [[0,0]]})", "OccupationColors[0]"},
        {R"({"OccupationColors": [[0,0,2]]})", "from 0 to 1"},
        {R"({"OccupationColors": [], "EnemyColors": []})", "PlayerColor"},
        {R"({"OccupationColors": [], "EnemyColors": [], "PlayerColor": [0,1,0], "EmptyColor": [1,1,1],
             "FlipTime": 1e300})",
         "FlipTime: a finite number"},
        {R"({"OccupationColors": [], "EnemyColors": [], "PlayerColor": [0,1,0], "EmptyColor": [1,1,1],
             "FlipTime": 0.3, "StarRequiredCoverage": [0.5, "most"]})",
         "StarRequiredCoverage[1]: a finite number"},
    };
    for (const Case& c : cases) {
        try {
            CheckerConfig::FromJsonText(c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.text << ": " << e.what();
        }
    }
    EXPECT_THROW(CheckerConfig::Load("/nonexistent/qor_config.json"), std::runtime_error);
}
