// The safe area and canvas factors computed when the app systems are initialised.

#include <gtest/gtest.h>

#include "startup/loaders/AllLoaders.hpp"

namespace corvane::startup_test {
namespace {

// The safe rectangle is given as x, y, width and height with y counted from the bottom. The bottom
// inset is then y, and the top inset is what remains above the rectangle.
TEST(SafeAreaTest, InsetsAndCanvasFactors) {
    const engine::Vector2 reference(1080.0f, 1920.0f);
    struct Case {
        const char* what;
        int width, height;
        engine::Rect safe;
        int top, bottom;
        engine::Vector2 borderScreen, borderCanvas, requiredCanvas;
    };
    const float h = 2400.0f, w = 1080.0f;
    // For the notch row, top is 2400 - 60 - 2220 = 120 and bottom is 60, a border of 180 pixels.
    // The required canvas height is 2580 / 2400 * 1920 = 2064, and the border on that canvas is
    // 180 / 2400 * 2064 = 154.8. In the last row 20.7 and 10.9 are cut to 20 and 10 before they
    // are added, giving 30 and not 31.
    const Case cases[] = {
        {"whole screen safe", 1080, 2400, {0, 0, w, h}, 0, 0, {0, 0}, {0, 0}, reference},
        {"notch and home bar",
         1080,
         2400,
         {0, 60, w, h - 60 - 120},
         120,
         60,
         {0, 180},
         {0, 180.0f / h * ((h + 180.0f) / h * 1920.0f)},
         {1080.0f, (h + 180.0f) / h * 1920.0f}},
        {"top inset of exactly 300 stays",
         1080,
         2400,
         {0, 0, w, h - 300},
         300,
         0,
         {0, 300},
         {0, 300.0f / h * ((h + 300.0f) / h * 1920.0f)},
         {1080.0f, (h + 300.0f) / h * 1920.0f}},
        {"top inset above 300 is dropped", 1080, 2400, {0, 0, w, h - 301}, 0, 0, {0, 0}, {0, 0}, reference},
        {"fractions truncate",
         1080,
         2400,
         {0, 10.9f, w, h - 10.9f - 20.7f},
         20,
         10,
         {0, 30},
         {0, 30.0f / h * ((h + 30.0f) / h * 1920.0f)},
         {1080.0f, (h + 30.0f) / h * 1920.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto values = InitAppSystemsLoader::ComputeSafeArea(c.width, c.height, c.safe, reference);
        EXPECT_EQ(values.Top, c.top);
        EXPECT_EQ(values.Bottom, c.bottom);
        // The rectangles all span the full width, so no side inset can appear.
        EXPECT_EQ(values.Left, 0);
        EXPECT_EQ(values.Right, 0);
        EXPECT_FLOAT_EQ(values.BorderScreenSize.x, c.borderScreen.x);
        EXPECT_FLOAT_EQ(values.BorderScreenSize.y, c.borderScreen.y);
        EXPECT_FLOAT_EQ(values.BorderCanvasSize.x, c.borderCanvas.x);
        EXPECT_FLOAT_EQ(values.BorderCanvasSize.y, c.borderCanvas.y);
        EXPECT_FLOAT_EQ(values.RequiredCanvasSize.x, c.requiredCanvas.x);
        EXPECT_FLOAT_EQ(values.RequiredCanvasSize.y, c.requiredCanvas.y);
        EXPECT_FALSE(values.ScreenWithoutSize);
    }
}

// The factors above divide by the screen height, which would give infinity or NaN for a height of
// zero. Such a screen is flagged instead and gets zero borders with the reference size as its
// canvas, so later layout code still has finite numbers.
TEST(SafeAreaTest, ScreenWithoutSizeGetsBorderFreeFactors) {
    const engine::Vector2 reference(1080.0f, 1920.0f);
    // A single missing dimension is enough to count as a screen without size.
    for (auto [width, height] : {std::pair{0, 1920}, std::pair{1080, 0}, std::pair{0, 0}}) {
        const auto values = InitAppSystemsLoader::ComputeSafeArea(width, height, engine::Rect(0, 0, 0, 0), reference);
        EXPECT_TRUE(values.ScreenWithoutSize);
        EXPECT_FLOAT_EQ(values.BorderScreenSize.x, 0.0f);
        EXPECT_FLOAT_EQ(values.BorderScreenSize.y, 0.0f);
        EXPECT_FLOAT_EQ(values.BorderCanvasSize.x, 0.0f);
        EXPECT_FLOAT_EQ(values.BorderCanvasSize.y, 0.0f);
        EXPECT_FLOAT_EQ(values.RequiredCanvasSize.x, reference.x);
        EXPECT_FLOAT_EQ(values.RequiredCanvasSize.y, reference.y);
    }
}

}  // namespace
}  // namespace corvane::startup_test
