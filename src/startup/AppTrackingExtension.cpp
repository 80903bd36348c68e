/*
 * Times the start-up steps and passes them to a sender that may be installed long after the first
 * step has ended. The stopwatch, the queue of waiting steps and the sender share one state object.
 * Installing a sender sends nothing by itself: the queue is emptied by the next step reported.
 */
#include "startup/AppTrackingExtension.hpp"

#include <optional>

#include "engine/StaticReset.hpp"

namespace corvane {

namespace {

struct TrackingState {
    std::optional<std::chrono::steady_clock::time_point> loadingStart;
    std::deque<TrackingEntry> cache;
    AppTrackingExtension::Sender sender;
};

// The state is built on first use, and the same first call registers the reset hook, once per
// process.
TrackingState& State() {
    static TrackingState state;
    static const bool registered = [] {
        engine::StaticReset::Register("AppTrackingExtension", [] { AppTrackingExtension::StaticReload(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void AppTrackingExtension::StartLoadingTime() {
    TrackingState& state = State();
    // The first call wins: a repeated call leaves the running stopwatch alone until a reset clears
    // it.
    if (!state.loadingStart) state.loadingStart = std::chrono::steady_clock::now();
}

int32_t AppTrackingExtension::LoadingMilliseconds() {
    const TrackingState& state = State();
    return state.loadingStart ? MillisecondsSince(*state.loadingStart) : 0;
}

int32_t AppTrackingExtension::MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void AppTrackingExtension::TrackLoadingStep(const std::string& stepName, int32_t durationMilliseconds) {
    TrackingState& state = State();
    // Stamped before the sender is checked, so a queued step keeps the time at which it was
    // reported.
    TrackingEntry entry{stepName, LoadingMilliseconds(), durationMilliseconds};
    if (!state.sender) {
        state.cache.push_back(std::move(entry));
        return;
    }
    while (!state.cache.empty()) {
        // Taken off the queue before sending, so a sender that throws or reports a step itself
        // does not get this entry twice.
        TrackingEntry cached = std::move(state.cache.front());
        state.cache.pop_front();
        state.sender(cached);
    }
    state.sender(entry);
}

void AppTrackingExtension::SetTracking(Sender sender) { State().sender = std::move(sender); }
bool AppTrackingExtension::HasTracking() { return static_cast<bool>(State().sender); }
const std::deque<TrackingEntry>& AppTrackingExtension::CachedEntries() { return State().cache; }

void AppTrackingExtension::StaticReload() {
    TrackingState& state = State();
    state.loadingStart.reset();
    state.cache.clear();
    state.sender = nullptr;
}

}  // namespace corvane
