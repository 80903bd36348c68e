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
};

}  // namespace corvane
