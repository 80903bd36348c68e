#include "services/ads/AdsTrackingExtension.hpp"

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {
struct State {
    std::shared_ptr<IAdsTrackingSink> sink;
    std::vector<AdsTrackingExtension::Recorded> recorded;
    double ltv = 0.0;
};
State& TheState() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::StaticReset::Register("AdsTrackingExtension", [] { AdsTrackingExtension::StaticReload(); });
    }
    return state;
}
}  // namespace

void AdsTrackingExtension::SetSink(std::shared_ptr<IAdsTrackingSink> sink) { TheState().sink = std::move(sink); }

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
}

void AdsTrackingExtension::AddLtvRevenue(double revenue) {
    // Summed in single precision, as the lifetime value is kept.
    TheState().ltv = static_cast<float>(TheState().ltv) + static_cast<float>(revenue);
    AdTrackingEvent event;
    event.Revenue = revenue;
    Send("TrackLtv", event);
}

double AdsTrackingExtension::LtvTotal() { return TheState().ltv; }

void AdsTrackingExtension::TrackAggregatedAdsWatched() { Send("TrackAggregatedAdsWatched", AdTrackingEvent{}); }

void AdsTrackingExtension::Send(std::string_view operation, const AdTrackingEvent& event) {
    State& state = TheState();
    if (state.sink) {
        state.sink->Track(operation, event);
        return;
    }
    state.recorded.push_back({std::string(operation), event});
}

}  // namespace corvane
