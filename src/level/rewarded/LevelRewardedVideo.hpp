#pragma once

#include <functional>

#include "services/ads/AdCallParameters.hpp"

namespace corvane {

// How the level flow's buttons (skip, hints, the level selector's items) ask for a rewarded video: through
// the ad service with the program's report line, unless a handler was set (tests answer the videos
// themselves). The result arrives later, on the main thread: true when the video was watched to its end.
class LevelRewardedVideo {
public:
    using Handler = std::function<void(const AdCallParameters&, std::function<void(bool)> onResult,
                                       std::function<void()> onFailed)>;

    // `onFailed` runs instead of `onResult` when a handler reports that the video could not show; through
    // the ad service a failed showing reports false to `onResult`.
    static void Show(const AdCallParameters& parameters, std::function<void(bool)> onResult,
                     std::function<void()> onFailed = {});
    // Replaces the ad service until the static reset (an empty handler restores it).
    static void SetHandler(Handler handler);
};

}  // namespace corvane
