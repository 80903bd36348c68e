/*
 * Sends interstitial and rewarded requests to the ad service and keeps a list of the placements
 * asked for. The list is shared by all callers and grows until the static reset clears it.
 */
#include "puzzle/popups/LevelAds.hpp"

#include <utility>

#include "ads/AdRequests.hpp"
#include "engine/StaticReset.hpp"
#include "services/standins/AdService.hpp"

namespace corvane {

namespace {

std::vector<std::string>& RequestList() {
    static std::vector<std::string> requests;
    return requests;
}

void RegisterReset() {
    engine::StaticReset::Register("corvane.LevelAds", [] { LevelAds::StaticReload(); });
}

}  // namespace

void LevelAds::ShowInterstitial(const std::string& placement, std::function<void()> done) {
    ShowInterstitial(Feature, placement, std::move(done));
}

void LevelAds::ShowInterstitial(const std::string& feature, const std::string& placement, std::function<void()> done) {
    RegisterReset();
    // Recorded before the check for disabled ads, so the list also holds requests that never
    // reached the ad service.
    RequestList().push_back(placement);
    if (AdService::Instance().AdsDisabled()) {
        // Here the callback runs before this method returns, so callers must finish their own
        // preparation before they call.
        if (done) done();
        return;
    }
    // The ad service paces the request; the step goes on once it has ended, whatever its outcome.
    AdRequests::Interstitial(AdCallParameters(feature, placement), [done = std::move(done)](bool) {
        if (done) done();
    });
}

void LevelAds::ShowRewardedVideo(const std::string& feature, const std::string& placement,
                                 std::function<void(bool)> done) {
    RegisterReset();
    RequestList().push_back(placement);
    // Disabled ads are not checked on this path; the request goes out and its result reaches the
    // callback unchanged.
    AdRequests::Rewarded(AdCallParameters(feature, placement), std::move(done));
}

const std::vector<std::string>& LevelAds::Requests() { return RequestList(); }

void LevelAds::StaticReload() { RequestList().clear(); }

}  // namespace corvane
