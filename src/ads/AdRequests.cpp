/*
 * Sends ad requests to AdService, logs one line per result and passes a plain bool to the caller's
 * continuation. The level-end request goes through the general interstitial one, so it gets the
 * same report. Continuations may be empty and are tested before each call.
 */
#include "ads/AdRequests.hpp"

#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/ads/AdService.hpp"

namespace corvane {

namespace {
std::string Where(const AdCallParameters& parameters) { return parameters.Feature + "/" + parameters.AdLocation; }
}  // namespace

// The order of the tests sets the precedence: a request that was both blocked and not ready
// reports "blocked", and "skipped" remains for one that was allowed and ready yet not shown.
std::string AdRequests::InterstitialOutcome(bool shown, bool blocked, bool ready) {
    if (shown) return "shown";
    if (blocked) return "blocked";
    if (!ready) return "not ready";
    return "skipped";
}

void AdRequests::LevelEndInterstitial(bool won, std::function<void()> then) {
    Interstitial(AdCallParameters("level", won ? "level_complete" : "level_fail"), [then = std::move(then)](bool) {
        if (then) then();
    });
}

void AdRequests::Interstitial(const AdCallParameters& parameters, std::function<void(bool)> then, bool forced) {
    AdService& service = AdService::Instance();
    // Forcing bypasses the app's own block but not the service's disabled state.
    const bool blocked = service.AdsDisabled() || (!forced && Contexts::sharedInstance().app->areAdsBlocked());
    // Both flags are read before the request and captured by value, so the report describes the
    // state that the request met.
    const bool ready = service.ShouldShowInterstitial();
    auto report = [where = Where(parameters), blocked, ready, then = std::move(then)](AdInterstitialResult result) {
        engine::Console::Log("Corvane: ad interstitial " + where + ": " +
                             InterstitialOutcome(result.Success, blocked, ready));
        if (then) then(result.Success);
    };
    if (forced)
        service.ForceShowInterstitial(parameters, std::move(report));
    else
        service.ShowInterstitial(parameters, std::move(report));
}

void AdRequests::Rewarded(const AdCallParameters& parameters, std::function<void(bool)> then) {
    // Two callbacks need the same continuation, so they share one instance through the pointer
    // instead of each owning a copy.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(then));
    // Built now as a string of its own, because `parameters` is only a reference and may be gone
    // when a callback runs.
    const std::string where = Where(parameters);
    AdService::Instance().ShowRewardedVideo(
        parameters,
        [shared, where](bool earned) {
            engine::Console::Log("Corvane: ad rewarded " + where + ": " + (earned ? "reward" : "no reward"));
            if (*shared) (*shared)(earned);
        },
        [shared, where] {
            engine::Console::Log("Corvane: ad rewarded " + where + ": failed");
            if (*shared) (*shared)(false);
        });
}

}  // namespace corvane
