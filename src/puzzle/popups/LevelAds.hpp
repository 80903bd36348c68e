#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane {

// The level screens' way to the ad service: an interstitial of the feature "level" at a placement, with a
// step that always reports back, whether or not an ad was shown.
class LevelAds {
public:
    static constexpr const char* Feature = "level";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* LevelRetry = "level_retry";

    // `done` runs once on the main thread, never inside this call. The placements asked for are recorded
    // (Requests), for the tests and the automatic player's log.
    static void ShowInterstitial(const std::string& placement, std::function<void()> done);

    static const std::vector<std::string>& Requests();
    static void StaticReload();
};

}  // namespace corvane
