#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvane {

// The level screens' way to the ad service: an interstitial of the feature "level" at a placement, with a
// step that always reports back, whether or not an ad was shown, and the rewarded videos of their buttons.
class LevelAds {
public:
    static constexpr const char* Feature = "level";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* LevelRetry = "level_retry";

    // `done` runs once on the main thread, when the ad service's request has ended (at once when no ad can
    // show, and while ads are disabled). The placements asked for are recorded (Requests).
    static void ShowInterstitial(const std::string& placement, std::function<void()> done);
    static void ShowInterstitial(const std::string& feature, const std::string& placement, std::function<void()> done);
    // A rewarded video through the ad service: `done` runs once with whether the reward was earned (the video
    // watched to its end); a video that could not play, or was closed early, gives false.
    static void ShowRewardedVideo(const std::string& feature, const std::string& placement,
                                  std::function<void(bool earned)> done);

    static const std::vector<std::string>& Requests();
    static void StaticReload();
};

}  // namespace corvane
