#include "puzzle/popups/LevelAds.hpp"

#include <utility>

#include "engine/StaticReset.hpp"
#include "tween/Tweens.hpp"

namespace corvane {

namespace {

std::vector<std::string>& RequestList() {
    static std::vector<std::string> requests;
    return requests;
}

}  // namespace

void LevelAds::ShowInterstitial(const std::string& placement, std::function<void()> done) {
    static const bool registered = [] {
        engine::StaticReset::Register("corvane.LevelAds", [] { StaticReload(); });
        return true;
    }();
    (void)registered;
    RequestList().push_back(placement);
    // Until the ad service shows interstitials, the step reports back on the next frame with nothing shown.
    tween::Tweens::DelayedCall(0.0f, std::move(done), true);
}

const std::vector<std::string>& LevelAds::Requests() { return RequestList(); }

void LevelAds::StaticReload() { RequestList().clear(); }

}  // namespace corvane
