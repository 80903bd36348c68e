#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/world/Texture2D.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"

namespace {

using Qor::LevelPreviewCapture;

TEST(PreviewCaptureLayout, TheGridIsTheNextPowerOfTwoOfTheRootAndFillsFromTheTopLeft) {
    struct Case {
        int count, grid;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{4, 2}, Case{5, 4}, Case{16, 4}, Case{17, 8}, Case{30, 8},
                         Case{50, 8}, Case{65, 16}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(LevelPreviewCapture::GridSide(c.count), c.grid);
    }
    // 30 levels: a 2048 atlas whose first row (at its top) holds levels 0 to 7, level 8 starting the second.
    int x = 0, y = 0;
    LevelPreviewCapture::Corner(0, 8, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 7 * 256);
    LevelPreviewCapture::Corner(7, 8, x, y);
    EXPECT_EQ(x, 7 * 256);
    EXPECT_EQ(y, 7 * 256);
    LevelPreviewCapture::Corner(8, 8, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 6 * 256);
    LevelPreviewCapture::Corner(0, 1, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(PreviewCaptureLayout, TheBlockSpansTheFullWidthAboveTheMiddleOfAPortraitScreen) {
    EXPECT_EQ(LevelPreviewCapture::BlockBottom(1080, 1920), 516);  // rows 516 to 1595
    EXPECT_TRUE(LevelPreviewCapture::FitsScreen(1080, 1920));
    EXPECT_TRUE(LevelPreviewCapture::FitsScreen(270, 480));
    EXPECT_FALSE(LevelPreviewCapture::FitsScreen(1920, 1080));  // landscape
    EXPECT_FALSE(LevelPreviewCapture::FitsScreen(1000, 1000));  // square: wider than 0.9 of its height
    EXPECT_FALSE(LevelPreviewCapture::FitsScreen(0, 0));
}

TEST(PreviewCaptureLayout, AThumbnailIsTheBilinearScalingOfItsBlockOnly) {
    // A screen of 300 x 600 whose block (rows 180 to 479) is a horizontal ramp, black outside it.
    engine::Texture2D screen(300, 600, engine::Color32(0, 0, 0, 255));
    const int bottom = LevelPreviewCapture::BlockBottom(300, 600);
    ASSERT_EQ(bottom, 180);
    for (int y = bottom; y < bottom + 300; ++y)
        for (int x = 0; x < 300; ++x)
            screen.SetPixel32(x, y, engine::Color32(static_cast<std::uint8_t>(x * 255 / 299), 200, 0, 255));
    engine::Texture2D atlas(512, 512, engine::Color32(0, 0, 255, 255));
    LevelPreviewCapture::PutThumbnail(screen, 0, bottom, 300, atlas, 256, 0);
    // Within one step of the ramp of the block at the same fraction; the rows at the block's edges do not
    // blend in the black outside it; the rest of the atlas is untouched.
    for (int column : {0, 64, 128, 255}) {
        const double u = (column + 0.5) / 256.0 * 300.0 - 0.5;
        const double expected = std::clamp(u, 0.0, 299.0) * 255.0 / 299.0;
        for (int row : {0, 128, 255}) {
            const engine::Color32 p = atlas.GetPixel32(256 + column, row);
            EXPECT_NEAR(p.r, expected, 2.0) << column << "," << row;
            EXPECT_EQ(p.g, 200) << column << "," << row;
        }
    }
    EXPECT_EQ(atlas.GetPixel32(10, 10), engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(atlas.GetPixel32(300, 300), engine::Color32(0, 0, 255, 255));
}

TEST(PreviewCaptureLayout, AnAtlasIsWrittenWholeOrNotAtAll) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corvane-previews-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::Texture2D atlas(256, 256, engine::Color32(10, 20, 30, 255));
    std::string error;
    const std::string path = folder.string() + LevelPreviewCapture::PreviewsFile;
    ASSERT_TRUE(LevelPreviewCapture::WriteAtlas(atlas, path, error)) << error;
    const auto written = engine::Texture2D::ReadFile(path);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->width(), 256);
    EXPECT_EQ(written->GetPixel32(5, 5), engine::Color32(10, 20, 30, 255));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A folder that cannot be made (a file stands in its way): a reason, and nothing left behind.
    const std::filesystem::path blocked = folder / "blocked";
    { std::ofstream(blocked) << "x"; }
    error.clear();
    EXPECT_FALSE(LevelPreviewCapture::WriteAtlas(atlas, (blocked / "Previews.png").string(), error));
    EXPECT_NE(error.find("Previews.png"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

}  // namespace
