/*
 * Checks that a puzzle configuration either loads whole or fails with a message that leads to the
 * bad entry. It works from three sources: texture lists set on an in-memory configuration and
 * passed to Validate, the JSON shipped in the source tree, and deliberately broken JSON given to
 * FromJson and LoadFile. Failures must arrive as std::runtime_error and are matched by substring,
 * so the list name, index and image name inside a message are part of what the tests hold fixed.
 * Each group of broken inputs is paired with an input that must be accepted, which ties a
 * rejection to the one thing that was changed.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>
#include <stdexcept>

#include "BoardFixture.hpp"
#include "engine/world/Mesh.hpp"
#include "engine/world/PngCodec.hpp"
#include "puzzle/LevelImage.hpp"

namespace corvane::board_test {

namespace {

// Expects the configuration check to fail with a message naming `what`.
void ExpectRejected(const ScriptableQorConfig& config, const std::string& what) {
    // ADD_FAILURE only records the failure and does not throw, so it can stand inside the try. An
    // exception of another type passes this handler and fails the test through the framework.
    try {
        config.Validate();
        ADD_FAILURE() << "accepted; expected an error naming " << what;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
    }
}

}  // namespace

TEST(QorConfigTest, ConfigurationThatCannotMakeAPlayableGameIsRejectedByName) {
    // Each list holds images written as text rows. The last image of a list is the one under
    // suspicion, and an empty outer list means the member has no images at all.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> levels;
        std::vector<std::vector<std::string>> bonuses;
        std::vector<std::vector<std::string>> challenges;
        std::string message;
    };
    // The first string carries the move budget and the strings after it are the board, with its
    // first row at the bottom. That is why {"P.", "EE", ".."} below is rejected for its first row:
    // the last string is that row and it has no cell.
    const std::vector<std::string> good = {"P.", "EE"};
    const std::vector<Case> cases = {
        {"no board cell at all", {good, {"P.", ".."}}, {good}, {}, "LevelTextures[1] \"bad\" has no board cell"},
        {"no cell in the first column",
         {{"P.", ".E"}},
         {good},
         {},
         "LevelTextures[0] \"bad\" has no board cell in its first column"},
        {"no cell in the first row", {{"P.", "EE", ".."}}, {good}, {}, "has no board cell in its first row"},
        {"a move budget of 0", {good}, {{"..", "EE"}}, {}, "BonusTextures[0] \"bad\" gives a move budget of 0"},
        {"an empty level list", {}, {good}, {}, "LevelTextures is empty"},
        {"an empty bonus list", {good}, {}, {}, "BonusTextures is empty"},
        {"a challenge without moves",
         {good},
         {good},
         {{"..", "12"}},
         "ChallengeTextures[0] \"bad\" gives a move budget of 0"},
        {"a challenge without cells in its first column", {good}, {good}, {{"11", "E1"}}, "first column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new configuration for each case keeps one case's lists from leaking into the next.
        auto config = MakeConfig();
        // Names the last image "bad" and those before it "good", so the message has to report the
        // right position. For {good, {"P.", ".."}} the second image is "bad", and the error must
        // say LevelTextures[1].
        const auto sprites = [](const std::vector<std::vector<std::string>>& images, bool lastIsBad) {
            std::vector<std::shared_ptr<engine::Sprite>> list;
            for (std::size_t i = 0; i < images.size(); ++i)
                list.push_back(Image(images[i], lastIsBad && i + 1 == images.size() ? "bad" : "good"));
            return list;
        };
        config->SetLevelTextures(sprites(c.levels, true));
        config->SetBonusTextures(sprites(c.bonuses, true));
        config->SetChallengeTextures(sprites(c.challenges, true));
        ExpectRejected(*config, c.message);
    }

    // Establishes that these lists pass before the colours are touched, so the two rejections that
    // follow can only come from the colour counts.
    auto config = MakeConfig();
    config->SetLevelTextures({Image({"P.", "EE"})});
    config->SetBonusTextures({Image({"P.", "EE"})});
    EXPECT_NO_THROW(config->Validate());
    config->SetOccupationColors({Player, Red, Blue, Yellow});  // four enemy colours need five
    ExpectRejected(*config, "OccupationColors has 4 entries but 5 occupants need a colour");
    // The level selector needs a bonus colour besides the level colours, even without enemies.
    config->SetEnemyColors({});
    // With no enemies the player is the sole occupant, so one colour meets the occupant rule and
    // the separate minimum of two is what rejects it. Emptying the enemy colours first matters:
    // with four of them left, the occupant rule would also be broken.
    config->SetOccupationColors({Player});
    ExpectRejected(*config, "OccupationColors has 1 entries but needs at least two");
}

TEST(QorConfigTest, TheShippedConfigurationLoadsWithEveryImage) {
    const std::string path = std::string(CORVANE_SOURCE_DIR) + "/data/levels/qor_config.json";
    // A source tree without the data skips the test instead of failing it.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shipped configuration at " << path;
    const auto config = ScriptableQorConfig::LoadFile(path);
    // Lower bounds, so adding images to the shipped game does not break the test.
    EXPECT_GE(config->LevelTextures().size(), 50u);
    EXPECT_GE(config->BonusTextures().size(), 6u);
    EXPECT_GE(config->ChallengeTextures().size(), 10u);
    // The same occupant rule as in Validate: one colour for the player plus one for each enemy.
    EXPECT_GE(config->OccupationColors().size(), config->EnemyColors().size() + 1);
    EXPECT_EQ(config->StarRequiredCoverage().size(), 3u);
    EXPECT_GT(config->FlipTime(), 0.0f);
    // Fatal on null because the next line dereferences the mesh.
    ASSERT_NE(config->DefaultMesh(), nullptr);
    EXPECT_EQ(config->DefaultMesh()->vertexCount(), 24);
    ASSERT_NE(config->FlipSound(), nullptr);
    // The curve is read with its keys: it starts at 0 and takes off at most the whole flip time.
    EXPECT_FLOAT_EQ(config->FlipCurve().Evaluate(0.0f), 0.0f);
    EXPECT_LE(config->FlipCurve().Evaluate(1.0f), 1.0f);
    // The content level 21 has a budget of 2 (the board display treats it specially).
    EXPECT_EQ(LevelImage::ReadBoard(*config->LevelTextures()[21], *config).moves, 2);
}

// Covers faults in the data itself, found while the JSON and its images are read. The message must
// give the path to the exact element, such as EnemyColors[0][2] for the third number of the first
// colour.
TEST(QorConfigTest, UnreadableDataNamesTheMember) {
    struct Case {
        nlohmann::json data;
        std::string message;
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane_qor_config_images";
    std::filesystem::create_directories(folder);
    // A level image one pixel wider than a level may be, a picture that is no PNG, and a fine 2 x 2 level.
    engine::PngCodec::WriteFile((folder / "wide.png").string(), LevelImage::MaxSide + 1, 2,
                                std::vector<std::uint8_t>(static_cast<std::size_t>(LevelImage::MaxSide + 1) * 2 * 4));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it. The name ends in .png, so only the content can give it away.
    std::ofstream(folder / "text.png") << "P3 2 2 255";
    const std::vector<std::uint8_t> level = {0, 255, 0, 255, 0, 0, 0, 255, 0, 255, 0, 255, 255, 255, 255, 255};
    engine::PngCodec::WriteFile((folder / "level.png").string(), 2, 2, level);

    // The colour members alone, without any texture list. It is the base for the other inputs and
    // also serves as the case where LevelTextures is missing.
    const nlohmann::json colors = {{"OccupationColors", {{0, 1, 0, 1}, {0, 0, 1, 1}}},
                                   {"EnemyColors", nlohmann::json::array()},
                                   {"PlayerColor", {0, 1, 0, 1}},
                                   {"EmptyColor", {1, 1, 1, 1}}};
    nlohmann::json missingImage = colors;
    missingImage["LevelTextures"] = {"no/such/image.png"};
    missingImage["BonusTextures"] = nlohmann::json::array();
    nlohmann::json valid = colors;
    valid["LevelTextures"] = {"level.png"};
    valid["BonusTextures"] = {"level.png"};
    // Copies the valid data and replaces or adds one member, so each case built with it carries a
    // single fault and the valid object stays untouched for the next.
    auto with = [&](const char* member, nlohmann::json value) {
        nlohmann::json data = valid;
        data[member] = std::move(value);
        return data;
    };
    // Some numbers are well-formed JSON but do not fit their member. 1e39 is finite as a double
    // yet above the float maximum of about 3.4e38, and 1e12 is beyond a 32-bit integer, whose
    // maximum is 2147483647.
    const std::vector<Case> cases = {
        {missingImage, "member \"LevelTextures[0]\": \"no/such/image.png\" cannot be read"},
        {with("LevelTextures", {"level.png", "wide.png"}), "member \"LevelTextures[1]\": \"wide.png\" cannot be read"},
        {with("LevelTextures", {"wide.png"}), "at most 64 pixels a side"},
        {with("BonusTextures", {"text.png"}), "not a PNG image"},
        {with("BonusTextures", {3}), "member \"BonusTextures[0]\": a string"},
        {with("PlayerColor", "green"), "member \"PlayerColor\": a colour"},
        {with("EnemyColors", {{0, 0, 1e39}}), "member \"EnemyColors[0][2]\": a finite number"},
        {with("FlipTime", "slow"), "member \"FlipTime\": a finite number"},
        {with("FlipCurve", {{{"time", "now"}}}), "member \"FlipCurve[0].time\": a finite number"},
        {with("StarRequiredCoverage", {0.5, true}), "member \"StarRequiredCoverage[1]\": a finite number"},
        {with("AdReward", 1e12), "member \"AdReward\": a whole number"},
        {with("BaseThemeCost", 2.5), "member \"BaseThemeCost\": a whole number"},
        {with("WinSound", 3), "member \"WinSound\": a string"},
        {with("DefaultMesh", false), "member \"DefaultMesh\": a string"},
        {colors, "member \"LevelTextures\" is missing"},
        {nlohmann::json::object(), "member \"OccupationColors\" is missing"},
    };
    // Without this check the cases could be failing for a fault they all share. It also shows that
    // members such as FlipTime, AdReward and WinSound may be absent, since the valid data has none
    // of them.
    EXPECT_NO_THROW(ScriptableQorConfig::FromJson(valid, folder.string()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.dump());
        try {
            // Image names in the data are relative to the folder given as the second argument.
            ScriptableQorConfig::FromJson(c.data, folder.string());
            ADD_FAILURE() << "accepted; expected " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ScriptableQorConfig::LoadFile("/no/such/config.json"), std::runtime_error);

    // Read from a file, the error names the file and the member.
    const std::string file = (folder / "qor_config.json").string();
    std::ofstream(file) << with("AdReward", "many").dump();
    try {
        ScriptableQorConfig::LoadFile(file);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(file), std::string::npos) << text;
        EXPECT_NE(text.find("member \"AdReward\""), std::string::npos) << text;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace corvane::board_test
