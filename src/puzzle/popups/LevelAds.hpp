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

    // `done` runs once on the main thread: on the next frame, or at once while ads are disabled (the step
    // then reports back without showing anything). The placements asked for are recorded (Requests).
    static void ShowInterstitial(const std::string& placement, std::function<void()> done);
    static void ShowInterstitial(const std::string& feature, const std::string& placement, std::function<void()> done);
    // A rewarded video: `done` runs on the next frame with whether the reward was earned (the video watched to
    // its end), which is what SetRewardedVideosEarned last said (earned by default).
    static void ShowRewardedVideo(const std::string& feature, const std::string& placement,
                                  std::function<void(bool earned)> done);
    static void SetRewardedVideosEarned(bool earned);

    static const std::vector<std::string>& Requests();
    static void StaticReload();
};

}  // namespace corvane
