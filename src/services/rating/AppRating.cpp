/*
 * Routes rating requests to one lazily created back end and reports their triggers to tracking.
 * Everything lives in a single State behind Shared(), which also registers the static reset on
 * first use.
 */
#include "services/rating/AppRating.hpp"

#include <memory>
#include <utility>

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/rating/AndroidRating.hpp"
#include "services/rating/AppRatingTrackingExtension.hpp"

namespace corvane {
namespace {

struct State {
    std::unique_ptr<IRating> rating;
    std::function<ITracking*()> tracking;
    std::vector<std::string> userInitiated;
};

// Function-local statics are built on the first call, so the state is ready whenever it is needed
// and the reset hook is registered once.
State& Shared() {
    static State state;
    static const bool registered = [] {
        engine::StaticReset::Register("AppRating", [] { AppRating::StaticReload(); });
        return true;
    }();
    (void)registered;
    return state;
}

void Report(std::string_view trigger) {
    const auto& tracking = Shared().tracking;
    // The hub is fetched anew for each report; an unset function or a null hub skips the report.
    if (ITracking* hub = tracking ? tracking() : nullptr) AppRatingTrackingExtension::TrackRate(*hub, trigger);
}

}  // namespace

// The reference is valid until StaticReload destroys the back end.
IRating& AppRating::Rating() {
    State& state = Shared();
    if (!state.rating) state.rating = std::make_unique<AndroidRating>();
    return *state.rating;
}

void AppRating::SetTracking(std::function<ITracking*()> tracking) { Shared().tracking = std::move(tracking); }

void AppRating::RateUserInitiated(std::string_view trigger) {
    Shared().userInitiated.emplace_back(trigger);
    Report(trigger);
    Rating().OpenStore();
}

void AppRating::RateOrganically(std::string_view trigger, bool doStoreFallback, std::function<void()> onComplete) {
    Report(trigger);
    // The wrapper sets AppRated before calling onComplete, so the caller's callback already sees
    // the flag.
    Rating().Rate(doStoreFallback, [onComplete = std::move(onComplete)] {
        Contexts::sharedInstance().app->isAppRated(true);
        if (onComplete) onComplete();
    });
}

void AppRating::UpdateApp() { Rating().OpenStore(); }

// Refers to the live list, which later requests extend and StaticReload empties.
const std::vector<std::string>& AppRating::UserInitiatedTriggers() { return Shared().userInitiated; }

void AppRating::StaticReload() {
    State& state = Shared();
    state.rating.reset();
    state.tracking = nullptr;
    state.userInitiated.clear();
}

}  // namespace corvane
