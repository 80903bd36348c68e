/*
 * Runs the level preview capture over the shipped levels in the offscreen window and checks the
 * two atlas images it writes. The test starts a round, lets the capture photograph the boards
 * while frames are stepped, and keeps the first three screens handed to its callback. Expected
 * then scales those screens independently, and the thumbnails read back from disk are compared
 * with its results.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Texture2D.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "playrender/OffscreenWindowFixture.hpp"
#include "puzzle/previews/LevelPreviewCapture.hpp"

namespace corvane::playthrough {
namespace {

using Qor::LevelPreviewCapture;

class PreviewCaptureWindowTest : public OffscreenWindowFixture {};

// The bilinear sample of `screen`'s square block at the centre of thumbnail pixel (column, row).
engine::Color Expected(const engine::Texture2D& screen, int column, int row) {
    // The block is square and as wide as the screen, so one scale serves both axes. Centres map to
    // centres: with a side of 512 and thumbnails of 256, column 8 gives 8.5 / 256 * 512 - 0.5 =
    // 16.5, halfway between pixels 16 and 17.
    const int side = screen.width();
    const int bottom = LevelPreviewCapture::BlockBottom(screen.width(), screen.height());
    const double fx = (column + 0.5) / LevelPreviewCapture::ThumbnailSize * side - 0.5;
    const double fy = (row + 0.5) / LevelPreviewCapture::ThumbnailSize * side - 0.5;
    // Clamping repeats the block's edge pixels. With a side smaller than the thumbnail, fx starts
    // below 0; x0 is then 0 and tx is 0, not negative.
    const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, side - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, side - 1);
    const int x1 = std::min(x0 + 1, side - 1), y1 = std::min(y0 + 1, side - 1);
    const float tx = static_cast<float>(std::clamp(fx - x0, 0.0, 1.0));
    const float ty = static_cast<float>(std::clamp(fy - y0, 0.0, 1.0));
    const auto at = [&](int x, int y) { return screen.GetPixel(x, bottom + y); };
    return engine::Color::Lerp(engine::Color::Lerp(at(x0, y0), at(x1, y0), tx),
                               engine::Color::Lerp(at(x0, y1), at(x1, y1), tx), ty);
}

TEST_F(PreviewCaptureWindowTest, EveryLevelIsPhotographedIntoItsAtlasCellAsTheScaledBlockOfItsBoard) {
    StartGame();
    GameContext& game = *Contexts::sharedInstance().game;
    StepUntil([&] { return game.hasCurrentLevel() && engine::GameObject::Find("PlayButton") != nullptr; }, 600);
    Contexts::sharedInstance().gameState->isStartRound(true);
    // The condition never holds, so this runs exactly 30 frames, one second of game time.
    StepUntil([] { return false; }, 30);

    engine::GameObject* object = engine::GameObject::Create("PreviewCapture");
    // Held inactive until the folder and both callbacks are set, so that the capture starts with
    // them in place.
    object->SetActive(false);
    auto& capture = object->AddComponent<LevelPreviewCapture>();
    capture.OutputFolder = folder.string();
    std::vector<std::shared_ptr<engine::Texture2D>> screens;
    // The screens are later looked up by level, so they must arrive in the order 0, 1, 2. Bonus
    // levels are left out because their indices could fall under 3 too.
    capture.OnPhotographed = [&](int index, bool bonus, const engine::Texture2D& screen) {
        if (!bonus && index < 3) screens.push_back(std::make_shared<engine::Texture2D>(screen));
    };
    bool done = false, ok = false;
    std::string error;
    capture.OnFinished = [&](bool success, const std::string& why) {
        done = true;
        ok = success;
        error = why;
    };
    object->SetActive(true);
    StepUntil([&] { return done; }, 6000);
    // Checked apart from `ok`, so that running out of frames is told from a failure the capture
    // reports.
    ASSERT_TRUE(done);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(capture.captured(), 50 + 6);

    // 50 levels: a grid of 8 (2048 a side); 6 bonus levels: a grid of 4.
    const auto previews = engine::Texture2D::ReadFile(folder.string() + LevelPreviewCapture::PreviewsFile);
    const auto bonus = engine::Texture2D::ReadFile(folder.string() + LevelPreviewCapture::BonusPreviewsFile);
    ASSERT_NE(previews, nullptr);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(previews->width(), 2048);
    EXPECT_EQ(previews->height(), 2048);
    EXPECT_EQ(bonus->width(), 1024);

    // The first row's thumbnails are their screens' blocks scaled (within 3 of 255 a channel), and differ.
    ASSERT_EQ(screens.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        int x = 0, y = 0;
        LevelPreviewCapture::Corner(level, 8, x, y);
        int worst = 0;
        // Steps of 31 from 8 to 225 give 8 by 8 sample points, spread over the thumbnail and clear
        // of its border.
        for (int row = 8; row < 256; row += 31)
            for (int column = 8; column < 256; column += 31) {
                const engine::Color32 got = previews->GetPixel32(x + column, y + row);
                const engine::Color32 want =
                    engine::Color32::FromColor(Expected(*screens[static_cast<std::size_t>(level)], column, row));
                worst = std::max({worst, std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b)});
            }
        EXPECT_LE(worst, 3);
    }
    // Guards against one picture repeated in the cells: the two leftmost cells of the grid row
    // starting at y = 7 * 256 = 1792 are compared at 32 by 32 points.
    int differing = 0;
    for (int row = 0; row < 256; row += 8)
        for (int column = 0; column < 256; column += 8)
            differing +=
                previews->GetPixel32(column, 7 * 256 + row) != previews->GetPixel32(256 + column, 7 * 256 + row);
    EXPECT_GT(differing, 20);
    EXPECT_FALSE(std::filesystem::exists(folder.string() + LevelPreviewCapture::PreviewsFile + ".tmp"));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
