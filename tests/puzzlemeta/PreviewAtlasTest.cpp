// The selector's previews are cut from the atlases the preview capture writes: the configuration reader's
// sprites over part of a texture, the check of an atlas against the capture's grid, and the fallback to the
// level images when an atlas cannot serve.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/CleanEngineTest.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"

namespace {

using corvane::ScriptableQorConfig;
using Qor::LevelPreviewCapture;

const std::string Levels = std::string(CORVANE_SOURCE_DIR) + "/data/levels";

nlohmann::json ShippedData() {
    std::ifstream in(Levels + "/qor_config.json");
    return nlohmann::json::parse(in);
}

// The colour of thumbnail i of a fixture atlas.
engine::Color32 Shade(int i) { return engine::Color32(static_cast<std::uint8_t>(40 * i + 10), 200, 30, 255); }

// An atlas as the capture lays out `count` thumbnails, each a flat colour with one marked pixel at its
// lower-left corner, so a cut that is off by a row or mirrored shows.
engine::Texture2D FixtureAtlas(int count) {
    const int grid = LevelPreviewCapture::GridSide(count);
    const int size = LevelPreviewCapture::ThumbnailSize;
    engine::Texture2D atlas(size * grid, size * grid, engine::Color32(0, 0, 0, 255));
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        LevelPreviewCapture::Corner(i, grid, x, y);
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column) atlas.SetPixel32(x + column, y + row, Shade(i));
        atlas.SetPixel32(x, y, engine::Color32(255, 255, 255, 255));
    }
    return atlas;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The preview list cutting `count` thumbnails from `file` in the capture's order.
nlohmann::json Cuts(const std::string& file, int count) {
    nlohmann::json list = nlohmann::json::array();
    const int grid = LevelPreviewCapture::GridSide(count);
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        LevelPreviewCapture::Corner(i, grid, x, y);
        list.push_back({{"Texture", file}, {"Rect", {x, y, 256, 256}}});
    }
    return list;
}

class PreviewAtlas : public corvane::testsupport::CleanEngineTest {
protected:
    void SetUp() override {
        CleanEngineTest::SetUp();
        folder = corvane::testsupport::FreshTestDirectory("corvane-atlas");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        CleanEngineTest::TearDown();
    }

    // The shipped configuration with its preview lists replaced; the level images stay the shipped ones.
    std::shared_ptr<ScriptableQorConfig> Load(const nlohmann::json& levels, const nlohmann::json& bonus) {
        nlohmann::json data = ShippedData();
        data["LevelPreviewTextures"] = levels;
        data["BonusLevelPreviewTextures"] = bonus;
        return ScriptableQorConfig::FromJson(data, Levels);
    }

    static std::vector<std::string> Warnings() { return engine::Console::Captured(engine::LogChannel::Warning); }

    std::filesystem::path folder;
};

TEST_F(PreviewAtlas, ThumbnailsAreCutInCaptureOrderWithYUp) {
    // Three thumbnails: a grid of 2, the first row at the atlas's top holding 0 and 1, the second holding 2.
    const std::string file = (folder / "Previews.png").string();
    WriteFile(file, FixtureAtlas(3).EncodeToPNG());
    const auto config = Load(Cuts(file, 3), Cuts(file, 3));
    const std::vector<engine::Sprite*>& previews = config->LevelPreviewTextures();
    ASSERT_EQ(previews.size(), 3u);
    const engine::Rect expected[] = {{0, 256, 256, 256}, {256, 256, 256, 256}, {0, 0, 256, 256}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Sprite& sprite = *previews[static_cast<std::size_t>(i)];
        EXPECT_EQ(sprite.rect(), expected[i]);
        const engine::Texture2D& texture = *sprite.texture();
        const int x = static_cast<int>(sprite.rect().x);
        const int y = static_cast<int>(sprite.rect().y);
        EXPECT_EQ(texture.GetPixel32(x, y), engine::Color32(255, 255, 255, 255));  // its own lower-left mark
        EXPECT_EQ(texture.GetPixel32(x + 1, y), Shade(i));
        EXPECT_EQ(texture.GetPixel32(x + 255, y + 255), Shade(i));
    }
    // One texture serves every cut of the file.
    EXPECT_EQ(previews[0]->texture(), previews[2]->texture());
    EXPECT_EQ(config->BonusLevelPreviewTextures().size(), 3u);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreviewAtlas, AnAtlasThatCannotServeIsReportedByNameAndTheLevelImagesStandIn) {
    struct Case {
        const char* name;
        const char* file;
        int atlasCount;  // thumbnails the written atlas has room for; 0 writes no PNG
        const char* bytes;
        const char* said;
    };
    const Case cases[] = {
        {"missing", "Gone.png", 0, nullptr, "cannot be read"},
        {"not a PNG", "Broken.png", 0, "not an image", "cannot be read"},
        {"a grid too small for the count", "Small.png", 1, nullptr, "the rectangle leaves"},
        {"a grid too large for the count", "Large.png", 5, nullptr, "1024 x 1024 pixels, but 3 thumbnails"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Console::ClearCaptured();
        const std::string file = (folder / c.file).string();
        if (c.bytes != nullptr) WriteFile(file, std::vector<std::uint8_t>(c.bytes, c.bytes + std::strlen(c.bytes)));
        if (c.atlasCount > 0) WriteFile(file, FixtureAtlas(c.atlasCount).EncodeToPNG());
        // Three thumbnails need a grid of 2 (512 pixels a side); the good bonus atlas is not disturbed.
        const std::string bonus = (folder / "Bonus.png").string();
        WriteFile(bonus, FixtureAtlas(2).EncodeToPNG());
        const auto config = Load(Cuts(file, 3), Cuts(bonus, 2));
        EXPECT_EQ(config->LevelPreviewTextures(), config->LevelTextures());
        ASSERT_EQ(Warnings().size(), 1u);
        const std::string warning = Warnings().front();
        EXPECT_NE(warning.find("LevelPreviewTextures"), std::string::npos) << warning;
        EXPECT_NE(warning.find(file), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.said), std::string::npos) << warning;
        EXPECT_NE(warning.find("the level images serve as previews"), std::string::npos) << warning;
        EXPECT_EQ(config->BonusLevelPreviewTextures().size(), 2u);
        EXPECT_NE(config->BonusLevelPreviewTextures(), config->BonusTextures());
        EXPECT_EQ(Warnings().size(), 1u);  // read once: a second look says nothing again
        config->LevelPreviewTextures();
        EXPECT_EQ(Warnings().size(), 1u);
    }
}

TEST_F(PreviewAtlas, AMalformedSpriteEntryIsALoadErrorNamingIt) {
    const std::string file = (folder / "Sheet.png").string();
    WriteFile(file, engine::Texture2D(32, 32).EncodeToPNG());
    struct Case {
        nlohmann::json entry;
        const char* said;
    };
    const Case cases[] = {
        {42, "member \"LevelTextures[0]\""},
        {{{"Rect", {0, 0, 4, 4}}}, "member \"LevelTextures[0].Texture\" is missing"},
        {{{"Texture", file}}, "member \"LevelTextures[0].Rect\" is missing"},
        {{{"Texture", file}, {"Rect", {0, 0, 4}}}, "[x, y, width, height]"},
        {{{"Texture", file}, {"Rect", {-1, 0, 4, 4}}}, "LevelTextures[0].Rect"},
        {{{"Texture", file}, {"Rect", {0, 0, 0, 4}}}, "LevelTextures[0].Rect"},
        {{{"Texture", file}, {"Rect", {30, 0, 8, 8}}}, "the rectangle leaves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        nlohmann::json data = ShippedData();
        data["LevelTextures"] = nlohmann::json::array({c.entry});
        try {
            ScriptableQorConfig::FromJson(data, Levels);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
        }
    }
}

TEST_F(PreviewAtlas, TheShippedPreviewsAreTheCapturedAtlasesInCaptureOrder) {
    const auto config = ScriptableQorConfig::LoadFile(Levels + "/qor_config.json");
    struct List {
        const std::vector<engine::Sprite*>& previews;
        const std::vector<engine::Sprite*>& levels;
        const char* atlas;
    };
    for (const List& list : {List{config->LevelPreviewTextures(), config->LevelTextures(), "Previews.png"},
                             List{config->BonusLevelPreviewTextures(), config->BonusTextures(), "BonusPreviews.png"}}) {
        SCOPED_TRACE(list.atlas);
        ASSERT_EQ(list.previews.size(), list.levels.size());
        const int count = static_cast<int>(list.levels.size());
        const int grid = LevelPreviewCapture::GridSide(count);
        for (int i = 0; i < count; ++i) {
            const engine::Sprite& sprite = *list.previews[static_cast<std::size_t>(i)];
            int x = 0, y = 0;
            LevelPreviewCapture::Corner(i, grid, x, y);
            EXPECT_EQ(sprite.rect(), engine::Rect(static_cast<float>(x), static_cast<float>(y), 256, 256)) << i;
            EXPECT_EQ(sprite.texture()->width(), 256 * grid);
            EXPECT_NE(sprite.name().find(list.atlas), std::string::npos) << sprite.name();
        }
    }
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

}  // namespace
