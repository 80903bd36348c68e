#pragma once

#include <functional>
#include <string>

#include "services/ads/AdCallParameters.hpp"

namespace corvane {

// The ad requests of the game's flows with the program's report line for each ("Corvane: ad interstitial
// level/level_complete: shown", "Corvane: ad rewarded level/level_hint: reward").
class AdRequests {
public:
    // The interstitial after a level's end: "level"/"level_complete" after a win, "level"/"level_fail" after
    // a loss; `then` runs once the request has ended, whatever its outcome.
    static void LevelEndInterstitial(bool won, std::function<void()> then);
    // A paced (or forced) interstitial; `then` gets whether one was shown.
    static void Interstitial(const AdCallParameters& parameters, std::function<void(bool)> then, bool forced = false);
    // A rewarded video; `then` gets whether the reward was earned (false also when it failed).
    static void Rewarded(const AdCallParameters& parameters, std::function<void(bool)> then);

    // "shown", "skipped", "not ready" or "blocked", from the state before the request and its result.
    static std::string InterstitialOutcome(bool shown, bool blocked, bool ready);
};

}  // namespace corvane
