/*
 * Routes a video request to the handler if one is set, otherwise to the ad service, which receives
 * only onResult.
 */
#include "level/rewarded/LevelRewardedVideo.hpp"

#include <utility>

#include "ads/AdRequests.hpp"
#include "engine/StaticReset.hpp"

namespace corvane {
namespace {

// The first use creates an empty handler and registers, once, the reset that empties it, so a
// handler set earlier does not outlive a static reset.
LevelRewardedVideo::Handler& Current() {
    static LevelRewardedVideo::Handler handler = [] {
        engine::StaticReset::Register("corvane.LevelRewardedVideo", [] { LevelRewardedVideo::SetHandler({}); });
        return LevelRewardedVideo::Handler();
    }();
    return handler;
}

}  // namespace

void LevelRewardedVideo::Show(const AdCallParameters& parameters, std::function<void(bool)> onResult,
                              std::function<void()> onFailed) {
    if (const Handler& handler = Current()) {
        handler(parameters, std::move(onResult), std::move(onFailed));
        return;
    }
    AdRequests::Rewarded(parameters, std::move(onResult));
}

void LevelRewardedVideo::SetHandler(Handler handler) { Current() = std::move(handler); }

}  // namespace corvane
