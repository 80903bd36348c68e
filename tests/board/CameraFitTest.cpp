/*
 * Checks the camera placement that BoardCameraFit computes for a rectangle of cells, first as
 * plain arithmetic and then through a real board build. Compute derives one distance from the
 * height and one from the width, and the larger one is used. The last test compares the camera and
 * the published distance after CreateLevel with the same computation.
 */
#include <cmath>

#include "BoardFixture.hpp"
#include "engine/Transform.hpp"
#include "puzzle/BoardCameraFit.hpp"
#include "puzzle/CustomLevelProvider.hpp"

namespace corvane::board_test {

namespace {

// Both corners are inclusive cell positions, so {0, 0} to {4, 4} means 5 x 5 cells. The pixel
// height is fixed at 1920 whatever the aspect.
BoardCameraFit::Input Fit(engine::Vector2Int min, engine::Vector2Int max, float aspect = 1080.0f / 1920.0f, int top = 0,
                          int bottom = 0) {
    BoardCameraFit::Input input;
    input.min = min;
    input.max = max;
    input.fieldOfView = 60;
    input.pixelHeight = 1920;
    input.aspect = aspect;
    input.safeTop = top;
    input.safeBottom = bottom;
    return input;
}

constexpr float Radians55 = 55.0f * 3.14159265358979f / 180.0f;

}  // namespace

TEST(CameraFitTest, SmallBoardsAreFramedAsSevenBySeven) {
    // 5 x 5 and 9 x 12 boards on the same screen.
    // A square screen, so that the vertical distance decides.
    const auto small = BoardCameraFit::Compute(Fit({0, 0}, {4, 4}, 1.0f));
    // A 5 x 5 board is widened to 7 x 7, so the half height is 7 * 0.6 = 4.2 and the half width 7
    // / 2 = 3.5. The 9 x 12 board is used as it is: 12 * 0.6 = 7.2 and 9 / 2 = 4.5.
    EXPECT_EQ(small.halfHeight, 4.2000003f);
    EXPECT_EQ(small.halfWidth, 3.5f);
    const auto large = BoardCameraFit::Compute(Fit({0, 0}, {8, 11}, 1.0f));
    EXPECT_FLOAT_EQ(large.halfHeight, 7.2f);
    EXPECT_FLOAT_EQ(large.halfWidth, 4.5f);

    // k = 1920 / 2120.
    const float k = 1920.0f / 2120.0f;
    // In numbers, the vertical distance is about 11.48 and the horizontal one about 6.72, so the
    // vertical one decides.
    EXPECT_NEAR(small.vertical, k * 4.2000003f / std::tan(Radians55 / 3.0f), 1e-4f);
    EXPECT_NEAR(small.horizontal, 3.5f / std::tan(Radians55 * 0.5f), 1e-4f);
    EXPECT_GT(small.vertical, small.horizontal);
    EXPECT_EQ(small.distance, small.vertical);

    // Centre (2, 2); the camera stands below the board, 10 degrees down.
    const float d = small.distance;
    const float tilt = 10.0f * 3.14159265358979f / 180.0f;
    EXPECT_NEAR(small.position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(small.position.y, (2.0f - 1.0f) * std::cos(tilt) - d * std::sin(tilt), 1e-4f);
    EXPECT_NEAR(small.position.z, -d, 1e-5f);
    // Ten degrees of negative pitch read back as 360 - 10 = 350.
    EXPECT_NEAR(small.rotation.eulerAngles().x, 350.0f, 1e-3f);
}

TEST(CameraFitTest, SafeAreaInsetsMoveTheCameraAwayByTheirFactor) {
    const auto plain = BoardCameraFit::Compute(Fit({0, 0}, {9, 14}));
    // The insets add up to 200, which cancels the 200 in the divisor: the factor rises from 1920 /
    // 2120 to 1, about 10 percent more distance.
    const auto inset = BoardCameraFit::Compute(Fit({0, 0}, {9, 14}, 1080.0f / 1920.0f, 120, 80));
    // dv scales by P / (P - top - bottom + 200) over the plain k of P / (P + 200).
    EXPECT_NEAR(inset.vertical / plain.vertical, (1920.0f / 1920.0f) / (1920.0f / 2120.0f), 1e-5f);
    EXPECT_GT(inset.distance, plain.distance);
}

TEST(CameraFitTest, OnANarrowScreenTheHorizontalDistanceWins) {
    // For 12 x 8 cells the width alone would ask for 6 / tan(27.5 degrees), about 11.5, less than
    // the vertical 13.1. The narrow aspect is what makes the horizontal distance the larger one.
    const auto fit = BoardCameraFit::Compute(Fit({0, 0}, {11, 7}, 0.3f));
    EXPECT_GT(fit.horizontal, fit.vertical);
    EXPECT_EQ(fit.distance, fit.horizontal);
    // A board that does not start at 0 is centred on its own rectangle.
    const auto shifted = BoardCameraFit::Compute(Fit({3, 2}, {14, 9}, 0.3f));
    EXPECT_NEAR(shifted.position.x, 3.0f + 11.0f / 2.0f, 1e-5f);
    EXPECT_EQ(shifted.distance, fit.distance);
}

TEST_F(BoardFixture, EveryBoardBuildResetsTheFieldOfViewAndPublishesTheDistance) {
    engine::Screen::SetSize(1080, 1920);
    contexts->app->SetSafeArea(100, 50, 0, 0);
    camera->SetFieldOfView(70);  // a finished level's zoom-out
    config->SetLevelTextures({Image({"PPPPPPPP", "EEEEEEEE", "EEEEEEEE", "EEEEEEE1"})});
    CustomLevelProvider provider(*contexts);
    provider.CreateLevel(0);

    EXPECT_EQ(camera->fieldOfView(), 60.0f);
    // The image has three rows below its move row, so the board is 8 x 3 and its last cell is (7,
    // 2). The aspect comes from the camera itself, and the insets repeat the safe area set above.
    const auto expected = BoardCameraFit::Compute(Fit({0, 0}, {7, 2}, camera->aspect(), 100, 50));
    // The component holds the distance divided by 20, not the distance itself.
    EXPECT_NEAR(contexts->game->qorCameraDistance().Value, expected.distance / 20.0f, 1e-5f);
    const engine::Vector3 position = camera->transform().position();
    EXPECT_NEAR(position.x, expected.position.x, 1e-4f);
    EXPECT_NEAR(position.y, expected.position.y, 1e-4f);
    EXPECT_NEAR(position.z, expected.position.z, 1e-4f);
}

}  // namespace corvane::board_test
