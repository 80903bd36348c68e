#pragma once

#include <cstdint>

namespace corvane {
class Contexts;
}

namespace Qor {

// What the level selector's buttons and items do to the game: open the selector screen, and start a level
// or a bonus level picked in it.
class LevelSelectorActions {
public:
    // Opens the selector as a pooled screen and pauses the game.
    static void Open(corvane::Contexts& contexts);

    // Starts normal level `level` (or bonus level `level` when `bonus`) picked in the selector. A won
    // frontier level whose end popup is still open first gets the progress its Continue would make, once;
    // then the popups close, a light haptic plays, the level is asked for with a new round, the selector
    // closes and the pause ends.
    static void Start(corvane::Contexts& contexts, int32_t level, bool bonus);
};

}  // namespace Qor
