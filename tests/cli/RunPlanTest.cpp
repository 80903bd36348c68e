// The run plan: what a command line runs, headless and in a window.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "startup/ProgramOptions.hpp"
#include "startup/RunPlan.hpp"

namespace corvane {
namespace {

// Turns argument lists into run plans and checks what they decide: who plays, how many levels and
// frames, which store is used, and whether the run is refused. Plan parses the arguments and hands
// them to PlanRun together with a flag saying whether there is a window, so both kinds of run are
// tested without opening one. The request made to the backend is a separate step, read from the
// options alone by BackendRequestFor.
RunPlan Plan(const std::vector<std::string>& arguments, bool window) {
    return PlanRun(ProgramOptions::Parse(arguments), window);
}

TEST(RunPlanTest, TheAutomaticPlayerAndTheFrameBudget) {
    // A row fixes the whole outcome of one command line. With no levels to play the budget still
    // covers one level, so "--idle 10" gives FramesPerLevelAtMost + (10 + 60) * 60, that is 4200
    // frames more than one level's. For 2000000000 levels the product would overflow an int, so
    // the budget stops at the largest int. --level outranks --levels: with both given, one level
    // is played.
    struct Case {
        std::vector<std::string> arguments;
        bool window;
        bool autoplay;
        // -1 sets no limit on levels, while 0 plays none.
        int maxLevels;
        // -1 lets the run go on until something else ends it. A typed --frames is used as it
        // stands, even beside --levels: "--levels 2 --frames 10" gets 10.
        int frameBudget;
        // Levels come before frames in this line: "--levels 2 --frames 10" announces the 2 levels
        // although the budget is 10 frames.
        const char* startLine;
    } cases[] = {
        {{}, false, true, -1, 300, "Corvane: starting headless, the automatic player plays for 300 frames"},
        {{"--frames", "50"},
         false,
         true,
         -1,
         50,
         "Corvane: starting headless, the automatic player plays for 50 frames"},
        {{}, true, false, -1, -1, "Corvane: starting in a window"},
        {{"--frames", "50"}, true, false, -1, 50, "Corvane: starting in a window"},
        {{"--autoplay"},
         true,
         true,
         -1,
         -1,
         "Corvane: starting in a window, the automatic player plays until the window is closed"},
        {{"--autoplay", "--frames", "9"},
         true,
         true,
         -1,
         9,
         "Corvane: starting in a window, the automatic player plays for 9 frames"},
        // Bounded by levels: headless enough frames for each level, in a window until it is closed.
        {{"--levels", "3"},
         false,
         true,
         3,
         3 * RunPlan::FramesPerLevelAtMost,
         "Corvane: starting headless, the automatic player plays 3 levels"},
        {{"--levels", "0"},
         false,
         true,
         0,
         RunPlan::FramesPerLevelAtMost,
         "Corvane: starting headless, the automatic player plays 0 levels"},
        {{"--levels", "2"}, true, true, 2, -1, "Corvane: starting in a window, the automatic player plays 2 levels"},
        {{"--levels", "2", "--frames", "10"},
         false,
         true,
         2,
         10,
         "Corvane: starting headless, the automatic player plays 2 levels"},
        {{"--levels", "2000000000"},
         false,
         true,
         2000000000,
         std::numeric_limits<int>::max(),
         "Corvane: starting headless, the automatic player plays 2000000000 levels"},
        // The idle islands after the levels: their seconds at 60 frames and a minute more.
        {{"--levels", "4", "--idle", "30"},
         false,
         true,
         4,
         4 * RunPlan::FramesPerLevelAtMost + 90 * 60,
         "Corvane: starting headless, the automatic player plays 4 levels, then the idle islands for 30 s"},
        {{"--idle", "10"},
         false,
         true,
         0,
         RunPlan::FramesPerLevelAtMost + 70 * 60,
         "Corvane: starting headless, the automatic player plays 0 levels, then the idle islands for 10 s"},
        {{"--level", "x.png"},
         false,
         true,
         1,
         RunPlan::FramesPerLevelAtMost,
         "Corvane: starting headless, the automatic player plays the level x.png"},
        {{"--level", "x.png", "--levels", "5"},
         true,
         true,
         1,
         -1,
         "Corvane: starting in a window, the automatic player plays the level x.png"},
    };
    for (const Case& c : cases) {
        // The mode is part of the text because the same arguments occur in both; the empty list,
        // for one, has a headless and a window row.
        std::string shown = c.window ? "window: " : "headless: ";
        for (const std::string& a : c.arguments) shown += a + " ";
        const RunPlan plan = Plan(c.arguments, c.window);
        EXPECT_EQ(plan.window, c.window) << shown;
        EXPECT_EQ(plan.autoplay, c.autoplay) << shown;
        EXPECT_EQ(plan.maxLevels, c.maxLevels) << shown;
        EXPECT_EQ(plan.frameBudget, c.frameBudget) << shown;
        EXPECT_EQ(plan.startLine, c.startLine) << shown;
        EXPECT_TRUE(plan.refusal.empty()) << shown;
    }
}

TEST(RunPlanTest, AGivenLevelNeverUsesThePlayersStore) {
    const RunPlan level = Plan({"--level", "x.png", "--prefs", "p.db"}, false);
    EXPECT_TRUE(level.singleLevel);
    EXPECT_TRUE(level.scratchPrefs);
    // The path given with --prefs is dropped, so nothing later in the run can open the player's
    // file through the plan.
    EXPECT_TRUE(level.prefs.empty());

    const RunPlan levels = Plan({"--levels", "2", "--prefs", "p.db"}, false);
    EXPECT_FALSE(levels.scratchPrefs);
    EXPECT_EQ(levels.prefs, "p.db");
    EXPECT_TRUE(Plan({}, false).prefs.empty());
}

TEST(RunPlanTest, AScreenshotNeedsAWindowAndEndsOneFrameAfterItsFrame) {
    const RunPlan shot = Plan({"--screenshot", "s.png", "--frames", "40"}, true);
    EXPECT_EQ(shot.screenshot, "s.png");
    EXPECT_EQ(shot.screenshotFrame, 40);
    // The picture belongs to frame 40, and the budget allows one frame beyond it: 40 + 1 = 41.
    EXPECT_EQ(shot.frameBudget, 41);
    EXPECT_TRUE(shot.refusal.empty());

    // The arguments are valid, so Parse accepts them. The refusal belongs to the plan because it
    // depends on whether a window could be had.
    EXPECT_EQ(Plan({"--screenshot", "s.png"}, false).refusal, "--screenshot needs a window, and none could be opened");

    // With the idle islands played, the picture waits for their last frame (0), in a window run to its end.
    const RunPlan idle = Plan({"--autoplay", "--levels", "0", "--idle", "3", "--screenshot", "s.png"}, true);
    // 0 stands for "no fixed frame" here, since the end of the idle time is not known as a frame
    // number beforehand.
    EXPECT_EQ(idle.screenshotFrame, 0);
    EXPECT_EQ(idle.idleSeconds, 3);
    EXPECT_EQ(idle.frameBudget, -1);
}

TEST(RunPlanTest, TheBackendRequest) {
    const engine::BackendRequest plain = BackendRequestFor(ProgramOptions::Parse({}));
    EXPECT_TRUE(plain.window);
    EXPECT_FALSE(plain.offscreenWithoutDisplay);
    EXPECT_FALSE(BackendRequestFor(ProgramOptions::Parse({"--headless"})).window);
    const engine::BackendRequest shot = BackendRequestFor(ProgramOptions::Parse({"--screenshot", "s.png"}));
    EXPECT_TRUE(shot.window);
    // A screenshot has to be painted even on a machine without a display, so it asks for offscreen
    // drawing, which a plain start does not.
    EXPECT_TRUE(shot.offscreenWithoutDisplay);
    EXPECT_EQ(plain.renderer, engine::Renderer::Default);
    EXPECT_EQ(BackendRequestFor(ProgramOptions::Parse({"--renderer", "software"})).renderer,
              engine::Renderer::Software);
}

TEST(RunPlanTest, APreviewCapturePressesPlayInAFullSizeWindowOnAScratchStore) {
    const RunPlan plan = Plan({"--capture-previews", "--prefs", "mine.db"}, true);
    EXPECT_TRUE(plan.capturePreviews);
    EXPECT_TRUE(plan.refusal.empty());
    EXPECT_FALSE(plan.autoplay);
    // The capture has no automatic player, so this scripted press is what starts the play.
    EXPECT_EQ(plan.presses, (std::vector<std::string>{"PlayButton"}));
    EXPECT_EQ(plan.frameBudget, -1);  // it ends when the capture does
    EXPECT_TRUE(plan.scratchPrefs);   // the player's progress and stars are never touched
    EXPECT_TRUE(plan.prefs.empty());
    // Without a window there is nothing to paint; the test asks for some refusal and leaves its
    // wording open.
    EXPECT_FALSE(Plan({"--capture-previews"}, false).refusal.empty());

    // Painted even without a display (or with --headless), 1920 pixels tall.
    const engine::BackendRequest request =
        BackendRequestFor(ProgramOptions::Parse({"--capture-previews", "--headless", "--renderer", "software"}));
    // --capture-previews outweighs --headless, which on its own requests no window.
    EXPECT_TRUE(request.window);
    EXPECT_TRUE(request.offscreenWithoutDisplay);
    EXPECT_EQ(request.maxWindowHeight, 1920);
    EXPECT_EQ(request.renderer, engine::Renderer::Software);
}

}  // namespace
}  // namespace corvane
