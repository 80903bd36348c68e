#include "startup/RunPlan.hpp"

#include <algorithm>
#include <limits>

#include "startup/ProgramOptions.hpp"

namespace corvane {

engine::BackendRequest BackendRequestFor(const ProgramOptions& options) {
    engine::BackendRequest request;
    request.window = !options.headless;
    request.offscreenWithoutDisplay = !options.screenshot.empty() || options.capturePreviews;
    request.renderer = options.renderer;
    if (options.capturePreviews) {
        // The previews are photographed from a full-size portrait screen, painted even without a display.
        request.window = true;
        request.maxWindowHeight = 1920;
    }
    return request;
}

RunPlan PlanRun(const ProgramOptions& options, bool window) {
    RunPlan plan;
    plan.window = window;
    plan.singleLevel = !options.level.empty();
    // The idle islands follow the levels: --idle alone plays no level first.
    const bool idleAfterLevels = options.idleSeconds >= 0 && !plan.singleLevel;
    // So do the challenges: --challenges alone plays no level first.
    const bool challengesAfterLevels = options.challenges >= 0 && !plan.singleLevel;
    plan.challenges = challengesAfterLevels ? options.challenges : -1;
    const bool levelBound = plan.singleLevel || options.levels >= 0 || idleAfterLevels || challengesAfterLevels;
    // Headless the automatic player always plays; in a window when asked for or bounded by levels.
    // Scripted presses drive the game themselves: the automatic player stays away.
    plan.presses = options.presses;
    plan.autoplay = (!window || options.autoplay || levelBound) && plan.presses.empty();
    plan.maxLevels =
        plan.singleLevel ? 1 : (options.levels < 0 && (idleAfterLevels || challengesAfterLevels) ? 0 : options.levels);
    plan.idleSeconds = plan.autoplay && !plan.singleLevel ? options.idleSeconds : -1;

    if (!options.screenshot.empty()) {
        if (!window) plan.refusal = "--screenshot needs a window, and none could be opened";
        plan.screenshot = options.screenshot;
        // With the idle islands played, the picture is the open world's last frame (taken when the play ends).
        plan.screenshotFrame = plan.idleSeconds >= 0 ? 0 : options.frames;
    }
    // A window runs until it is closed unless frames are given; a screenshot's run ends one frame after the
    // written one. Headless runs bounded by levels get enough frames for every level.
    plan.frameBudget = options.frames + (options.screenshot.empty() ? 0 : 1);
    if (!options.framesGiven && window) plan.frameBudget = -1;
    if (!options.framesGiven && !window && levelBound) {
        long long bound = static_cast<long long>(RunPlan::FramesPerLevelAtMost) * std::max(1, plan.maxLevels);
        // The idle islands' seconds at 60 frames each, and a minute to open and close the world.
        if (plan.idleSeconds >= 0) bound += (static_cast<long long>(plan.idleSeconds) + 60) * 60;
        if (plan.challenges > 0) bound += static_cast<long long>(RunPlan::FramesPerLevelAtMost) * plan.challenges;
        plan.frameBudget = static_cast<int>(std::min<long long>(bound, std::numeric_limits<int>::max()));
    }

    plan.scratchPrefs = plan.singleLevel;
    plan.prefs = plan.singleLevel ? std::string() : options.prefs;

    if (options.capturePreviews) {
        if (!window) plan.refusal = "--capture-previews needs a window, and none could be opened";
        plan.capturePreviews = true;
        plan.autoplay = false;
        plan.presses = {"PlayButton"};
        plan.frameBudget = options.framesGiven ? options.frames : -1;
        // The player's progress and stars stay as they are.
        plan.scratchPrefs = true;
        plan.prefs.clear();
        plan.startLine = "Corvane: starting the preview capture";
        return plan;
    }

    plan.startLine = window ? "Corvane: starting in a window" : "Corvane: starting headless";
    if (plan.autoplay) {
        plan.startLine += ", the automatic player plays ";
        plan.startLine += plan.singleLevel       ? "the level " + options.level
                          : plan.maxLevels >= 0  ? std::to_string(plan.maxLevels) + " levels"
                          : plan.frameBudget < 0 ? std::string("until the window is closed")
                                                 : "for " + std::to_string(options.frames) + " frames";
        if (plan.idleSeconds >= 0)
            plan.startLine += ", then the idle islands for " + std::to_string(plan.idleSeconds) + " s";
        if (plan.challenges >= 0) plan.startLine += ", then up to " + std::to_string(plan.challenges) + " challenges";
    }
    return plan;
}

}  // namespace corvane
