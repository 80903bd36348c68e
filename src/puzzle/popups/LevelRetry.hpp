#pragma once

#include <functional>

namespace corvane {

class Contexts;

// The retry of a normal level, shared by the retry buttons: counts the retry on the level's play record,
// ends the attempt with "retry", reports it, and shows the "level_retry" interstitial; `done` runs when the
// interstitial step reports back. Nothing happens (and false is returned) while the level is complete or
// failed.
class LevelRetry {
public:
    static bool Retry(Contexts& contexts, std::function<void()> done);
    // Whether the level in play is a bonus level.
    static bool IsBonusLevel(Contexts& contexts);
    // Starts the bonus level in play again as the level selector starts one: the puzzle's type "Bonus", the
    // request of its bonus index and a new round. Nothing is counted or reported.
    static void StartBonusLevelAgain(Contexts& contexts);
};

}  // namespace corvane
