#pragma once

#include <functional>

namespace corvane {

class Contexts;
class UiButtonBase;

// The continue step of every level-complete popup: the organic rate prompt when one is due (the button stays
// on and the action runs when the prompt completes), otherwise the "level_complete" interstitial, with the
// pressed button switched off until the interstitial step reports back, and then the action.
class LevelCompleteHelper {
public:
    static void Continue(Contexts& contexts, UiButtonBase& button, std::function<void()> action);
    // Whether a rate prompt is due after `completedLevels` levels.
    static bool RatePromptDue(Contexts& contexts, int completedLevels);
};

}  // namespace corvane
