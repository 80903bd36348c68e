#pragma once

#include <functional>
#include <string>

namespace corvane {

class Contexts;

// The ways into a challenge run from the challenge screens: the fade overlay, then 0.3 s later the start
// request with every screen closed and the pause lifted. One press makes one start: while an earlier press's
// fade is still on its way (its delay running, or its overlay on screen) every further play is refused, so
// neither a second start nor a second life is taken.
class ChallengeStarter {
public:
    static constexpr float StartDelay = 0.3f;

    // A play is under way (refused: see above).
    static bool IsStarting();
    // Plays challenge `number`; false when refused.
    static bool Play(Contexts& contexts, int number);
    // Plays after paying with a life when the lives are on: with none left the life store opens and nothing is
    // taken; else one life goes. Without lives a rewarded video with `placement` pays, and the play follows
    // when it was watched. `afterLife` runs once a life was taken (the retry's report). False when nothing
    // was started or asked.
    static bool PlayPaid(Contexts& contexts, int number, const std::string& placement,
                         const std::function<void()>& afterLife = nullptr);
    // Opens the life store popup (pooled).
    static void OpenLifeStore(Contexts& contexts);

    static void StaticReload();

private:
    static bool _pending;
};

}  // namespace corvane
