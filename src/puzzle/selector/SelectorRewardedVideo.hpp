#pragma once

#include <functional>

#include "services/ads/AdCallParameters.hpp"

namespace Qor {

// How the level selector asks for a rewarded video: through the ad service, unless a handler was set (the
// level screens' tests answer the videos themselves). The result arrives later, on the main thread.
class SelectorRewardedVideo {
public:
    using Handler = std::function<void(const corvane::AdCallParameters&, std::function<void(bool)> onResult,
                                       std::function<void()> onFailed)>;

    static void Show(const corvane::AdCallParameters& parameters, std::function<void(bool)> onResult,
                     std::function<void()> onFailed = {});
    // Replaces the ad service until the static reset (an empty handler restores it).
    static void SetHandler(Handler handler);
};

}  // namespace Qor
