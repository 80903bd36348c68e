// What the command line accepts before a game starts: tap lists, and images that can be played as a level.

#include <gtest/gtest.h>

#include "common/TextImage.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/LevelResult.hpp"
#include "puzzle/autoplay/PlayableLevelImage.hpp"
#include "puzzle/autoplay/TapList.hpp"

namespace corvane::playthrough {
namespace {

// Player green, empty white, enemies red and blue.
std::shared_ptr<ScriptableQorConfig> Config() {
    // The smallest configuration that tells the pixels apart. The occupation colours start with
    // the player's, followed by the enemies' in their own order.
    auto config = std::make_shared<ScriptableQorConfig>();
    config->SetEnemyColors({engine::Color(1, 0, 0), engine::Color(0, 0, 1)});
    config->SetOccupationColors({engine::Color(0, 1, 0), engine::Color(1, 0, 0), engine::Color(0, 0, 1)});
    config->SetPlayerColor(engine::Color(0, 1, 0));
    config->SetEmptyColor(engine::Color(1, 1, 1));
    return config;
}

// Text rows, top row first: '.' transparent, 'k' opaque black, 'P' player, '_' empty, '1' '2' enemies,
// 'x' a grey the configuration does not know.
std::shared_ptr<engine::Sprite> Image(const std::vector<std::string>& rowsTopFirst) {
    // Shared by the calls, as the colours never change. Each opaque colour but the black and the
    // grey matches one that Config sets.
    static const std::map<char, engine::Color32> colours = {
        {'.', {0, 0, 0, 0}},     {'k', {0, 0, 0, 255}},   {'P', {0, 255, 0, 255}},    {'_', {255, 255, 255, 255}},
        {'1', {255, 0, 0, 255}}, {'2', {0, 0, 255, 255}}, {'x', {128, 128, 128, 255}}};
    return test::TextImage(rowsTopFirst, colours);
}

TEST(TapListTest, ReadsTapsAndNamesTheWordAtFault) {
    // Spaces and line breaks in any number separate taps. Negative numbers are read as well:
    // whether a tap lies on the board is a separate question, answered by TapProblem.
    EXPECT_EQ(TapList::Parse("1,2  3,4\n-1,0"), (std::vector<engine::Vector2Int>{{1, 2}, {3, 4}, {-1, 0}}));
    EXPECT_TRUE(TapList::Parse("   ").empty());
    // Format writes the form that Parse reads, with single spaces, so a list survives the round
    // trip.
    EXPECT_EQ(TapList::Format(TapList::Parse("0,0 10,7")), "0,0 10,7");
    // Each of these must be refused whole. "1,2 x" starts with a good tap and still fails, and
    // "99999999,1" fails although the number would fit an int.
    for (const char* bad : {"1", "1,2,3", "a,b", "1,", ",2", "1;2", "1.5,2", "99999999,1", "1,2 x"}) {
        try {
            TapList::Parse(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const std::invalid_argument& e) {
            // The message has to carry "bad tap", the words the command line test also looks for.
            EXPECT_NE(std::string(e.what()).find("bad tap"), std::string::npos) << bad << ": " << e.what();
        }
    }
}

// The top row of a picture is the move budget, one move per 'P', and the rows below are the board.
// A 'P' on the board marks a tap of the solution and counts as an empty cell. {"PP.", "1P.",
// "P1."} therefore has 2 moves and 2 empty cells and is refused, as there must be more empty cells
// than moves.
TEST(PlayableLevelImageTest, RefusesImagesThatCannotMakeAPlayableBoard) {
    const auto config = Config();
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* expected;  // part of the problem; empty when the image is playable
    } cases[] = {
        {"playable", {"PP..", "1__P", "_P__"}, ""},
        {"black and transparent pixels are holes", {"PPk.", "1_k_", "_P__"}, ""},
        {"no solution: the other empty cells are tapped", {"P..", "_1_", "___"}, ""},
        {"no board row", {"PPP"}, "at least one board row"},
        {"a colour the configuration does not know", {"PP.", "1_x", "_P_"}, "pixel (2, 1)"},
        {"no cell", {"P..", "...", "..."}, "has no board cell"},
        {"nothing in the first column", {"P..", ".1_", "._P"}, "first column"},
        {"no move", {"...", "1__", "___"}, "move budget of 0"},
        {"no more empty cells than moves", {"PP.", "1P.", "P1."}, "the last block would fill the board"},
        {"a pocket no colour reaches is played: the round ends when the spreading stops",
         {"P....", "_._.1", "P...."},
         ""},
    };
    for (const Case& c : cases) {
        const std::string problem = PlayableLevelImage::Problem(*Image(c.rows), *config);
        // An empty expectation needs its own branch: find("") succeeds in any string, so a
        // playable image reported as faulty would pass the search below.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(problem, "") << c.what;
        } else {
            EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": \"" << problem << "\"";
        }
    }
    // One column over the limit of 64. The budget of 65 also exceeds the 64 empty cells, yet the
    // size is what has to be named.
    std::vector<std::string> wide = {std::string(65, 'P'), "1" + std::string(64, '_')};
    EXPECT_NE(PlayableLevelImage::Problem(*Image(wide), *config).find("at most 64"), std::string::npos);
}

TEST(PlayableLevelImageTest, TapsOffTheBoardAreNamed) {
    const auto config = Config();
    const auto image = Image({"PP...", "_._.1", "_...."});
    // Two real cells of a board 5 wide and 2 high, counted from the bottom left. No problem is
    // reported as an empty string.
    EXPECT_EQ(PlayableLevelImage::TapProblem(*image, *config, {{2, 1}, {0, 0}}), "");
    // In turn: a hole inside the board, one column past the right edge, the row of the move
    // budget, and a column left of the board. (0, 2) is a 'P' pixel in the picture but no cell of
    // the board.
    for (const engine::Vector2Int& off :
         {engine::Vector2Int{1, 1}, engine::Vector2Int{5, 0}, engine::Vector2Int{0, 2}, engine::Vector2Int{-1, 0}}) {
        // The faulty tap comes second, so checking the first tap alone would not be enough.
        const std::string problem = PlayableLevelImage::TapProblem(*image, *config, {{0, 0}, off});
        EXPECT_NE(problem.find("is off the board"), std::string::npos) << off.x << "," << off.y << ": " << problem;
    }
}

TEST(PlayableLevelImageTest, AFileThatIsNoImageIsNamed) {
    try {
        // The file exists and can be read, so the failure comes from its content and not from a
        // missing path.
        PlayableLevelImage::Load(std::string(CORVANE_SOURCE_DIR) + "/data/levels/qor_config.json");
        ADD_FAILURE() << "a JSON file was read as an image";
    } catch (const std::runtime_error& e) {
        // Load's message must name the file, so the user can tell which argument was at fault.
        EXPECT_NE(std::string(e.what()).find("qor_config.json"), std::string::npos) << e.what();
    }
}

TEST(PlayableLevelImageTest, PixelsAreJudgedByRedGreenAndBlueOnly) {
    const auto config = Config();
    // 'w' white and 'p' player green with alpha 0, 'g' a grey the configuration does not know with alpha 0.
    const std::map<char, engine::Color32> colours = {{'k', {0, 0, 0, 255}},     {'p', {0, 255, 0, 0}},
                                                     {'w', {255, 255, 255, 0}}, {'1', {255, 0, 0, 255}},
                                                     {'g', {128, 128, 128, 0}}, {'.', {0, 0, 0, 0}}};
    // With alpha 0, 'p' still counts as a move or a solution tap and 'w' as an empty cell. '.' is
    // a hole because its red, green and blue are 0, as with opaque black.
    EXPECT_EQ(PlayableLevelImage::Problem(*test::TextImage({"pp.", "1ww", "wpw"}, colours), *config), "");
    const std::string unknown = PlayableLevelImage::Problem(*test::TextImage({"pp.", "1wg", "wpw"}, colours), *config);
    // The transparent grey is refused like an opaque one. Pixel (2, 1) is the last column of the
    // middle row, counted from 0.
    EXPECT_NE(unknown.find("pixel (2, 1)"), std::string::npos) << unknown;
}

TEST(PlayableLevelImageTest, AnOversizedFileIsRefusedBeforeItIsDecoded) {
    const std::string file = (std::filesystem::temp_directory_path() / "corvane_level_wide.png").string();
    // 65 pixels wide and 2 high, so only the width breaks the limit.
    const engine::Texture2D wide(PlayableLevelImage::MaxSide + 1, 2, engine::Color32(255, 255, 255, 255));
    const std::vector<std::uint8_t> png = wide.EncodeToPNG();
    // The temporary stream is closed at the end of the statement, so the whole image is on disk
    // before Load opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    try {
        // Load itself has to throw here; Problem, which checks the size of an image already in
        // memory, is never reached.
        PlayableLevelImage::Load(file);
        ADD_FAILURE() << "an image wider than a level was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("at most 64 pixels a side"), std::string::npos) << e.what();
    }
    // Reached after a failed expectation too, since EXPECT does not end the test.
    std::filesystem::remove(file);
}

TEST(LevelResultTest, OneLinePerLevel) {
    LevelResult result;
    result.level = 3;
    result.type = "Bonus";
    result.result = "won";
    // A fraction, printed as a percentage with one decimal: 0.619 becomes 61.9%. The seconds are
    // rounded to two decimals, so 4.534 becomes 4.53.
    result.share = 0.619f;
    result.stars = 1;
    result.seconds = 4.534f;
    EXPECT_EQ(result.Line(), "level 3, Bonus: won, share 61.9%, 1 star, 4.53 s");
    // One star takes the singular and three the plural, while the rest of the line keeps its form
    // for a lost round.
    result.stars = 3;
    result.result = "lost";
    EXPECT_EQ(result.Line(), "level 3, Bonus: lost, share 61.9%, 3 stars, 4.53 s");
}

}  // namespace
}  // namespace corvane::playthrough
