/*
 * Routes ad events and paid revenue through one process-wide state, built on first use. Send hands
 * an event to the installed sink or, without one, appends it to a list, while AddLtvRevenue
 * bypasses Send and updates LtvService. No locking is done here, so callers must not overlap
 * across threads.
 */
#include "services/ads/AdsTrackingExtension.hpp"

#include "engine/StaticReset.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/tracking/PrivacyTrackingExtension.hpp"

namespace corvane {

namespace {
struct State {
    std::shared_ptr<IAdsTrackingSink> sink;
    std::vector<AdsTrackingExtension::Recorded> recorded;
    double ltv = 0.0;
    ITracking* tracking = nullptr;
};
State& TheState() {
    static State state;
    static bool registered = false;
    // The flag is set before registering, so the hook's own call back into this function cannot
    // register twice.
    if (!registered) {
        registered = true;
        engine::StaticReset::Register("AdsTrackingExtension", [] { AdsTrackingExtension::StaticReload(); });
    }
    return state;
}
}  // namespace

void AdsTrackingExtension::SetSink(std::shared_ptr<IAdsTrackingSink> sink) { TheState().sink = std::move(sink); }

// Refers to the live list: a later Send may reallocate it and StaticReload empties it.
const std::vector<AdsTrackingExtension::Recorded>& AdsTrackingExtension::RecordedEvents() {
    return TheState().recorded;
}

std::size_t AdsTrackingExtension::Count(std::string_view operation) {
    std::size_t count = 0;
    for (const auto& r : TheState().recorded)
        if (r.Operation == operation) ++count;
    return count;
}

void AdsTrackingExtension::StaticReload() {
    State& state = TheState();
    state.sink.reset();
    state.recorded.clear();
    state.ltv = 0.0;
    // The pointer is borrowed, so it must stay valid until replaced or cleared here. LtvService
    // keeps its total.
    state.tracking = nullptr;
}

void AdsTrackingExtension::SetTracking(ITracking* tracking) { TheState().tracking = tracking; }

void AdsTrackingExtension::AddLtvRevenue(double revenue) {
    State& state = TheState();
    // Each addend is rounded to float before the double sum: 0.1 adds about 0.1000000015.
    state.ltv += static_cast<float>(revenue);
    LtvService& ltv = LtvService::Instance();
    ltv.Ltv(ltv.Ltv() + static_cast<float>(revenue));
    if (state.tracking) PrivacyTrackingExtension::TrackLtv(*state.tracking, ltv.Ltv());
}

double AdsTrackingExtension::LtvTotal() { return TheState().ltv; }

void AdsTrackingExtension::TrackAggregatedAdsWatched() { Send("TrackAggregatedAdsWatched", AdTrackingEvent{}); }

void AdsTrackingExtension::Send(std::string_view operation, const AdTrackingEvent& event) {
    State& state = TheState();
    if (state.sink) {
        state.sink->Track(operation, event);
        return;
    }
    // Copies the event, but TrackingParameters stays a plain pointer to the caller's object.
    state.recorded.push_back({std::string(operation), event});
}

}  // namespace corvane
