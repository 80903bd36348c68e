#pragma once

#include <functional>

#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class UiButtonBase;

// Ad requests from a button: the button is not interactable while the request runs and interactable again
// on every outcome.
class AdServiceUiButtonExtension {
public:
    static void ShowInterstitial(UiButtonBase& button, const AdCallParameters& parameters,
                                 std::function<void(AdInterstitialResult)> onComplete = {});
    // onReward only when the reward was earned; onRewardedVideoFailed when the video could not play.
    static void ShowRewardedVideo(UiButtonBase& button, const AdCallParameters& parameters,
                                  std::function<void()> onReward, std::function<void()> onRewardedVideoFailed = {});
};

}  // namespace corvane
