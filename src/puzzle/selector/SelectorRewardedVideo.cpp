/*
 * Routes a rewarded-video request to the handler that SetHandler stored, or to the ad service
 * while the stored handler is empty. The result and failure callbacks are moved on to whichever of
 * the two takes the request.
 */
#include "puzzle/selector/SelectorRewardedVideo.hpp"

#include "engine/StaticReset.hpp"
#include "services/ads/AdService.hpp"

namespace Qor {
namespace {

// The first call makes the empty handler and registers a reset that empties it again, so a handler
// set in one run does not carry over a static reset.
SelectorRewardedVideo::Handler& Current() {
    static SelectorRewardedVideo::Handler handler = [] {
        engine::StaticReset::Register("Qor.SelectorRewardedVideo", [] { SelectorRewardedVideo::SetHandler({}); });
        return SelectorRewardedVideo::Handler();
    }();
    return handler;
}

}  // namespace

void SelectorRewardedVideo::Show(const corvane::AdCallParameters& parameters, std::function<void(bool)> onResult,
                                 std::function<void()> onFailed) {
    if (const Handler& handler = Current()) {
        handler(parameters, std::move(onResult), std::move(onFailed));
        return;
    }
    corvane::AdService::Instance().ShowRewardedVideo(parameters, std::move(onResult), std::move(onFailed));
}

void SelectorRewardedVideo::SetHandler(Handler handler) { Current() = std::move(handler); }

}  // namespace Qor
