#include "sdk/analytics/Adjust.hpp"

#include <mutex>

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    std::vector<AdjustEvent> events;
    std::vector<AdjustAdRevenue> adRevenues;
};

State& Shared() {
    static State state;
    return state;
}

std::unique_lock<std::mutex> Lock() {
    static std::once_flag registered;
    std::call_once(registered, [] { engine::StaticReset::Register("sdk.Adjust", [] { Adjust::Reset(); }); });
    return std::unique_lock<std::mutex>(Shared().mutex);
}

}  // namespace

void Adjust::trackEvent(const AdjustEvent& event) {
    auto lock = Lock();
    auto& events = Shared().events;
    events.push_back(event);
    if (events.size() > recordLimit)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2));
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& record) {
    auto lock = Lock();
    auto& records = Shared().adRevenues;
    records.push_back(record);
    if (records.size() > recordLimit)
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(records.size() / 2));
}

std::vector<AdjustAdRevenue> Adjust::TrackedAdRevenues() {
    auto lock = Lock();
    return Shared().adRevenues;
}

std::vector<AdjustEvent> Adjust::TrackedEvents() {
    auto lock = Lock();
    return Shared().events;
}

void Adjust::ClearRecords() {
    auto lock = Lock();
    Shared().events.clear();
    Shared().adRevenues.clear();
}

void Adjust::Reset() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().events.clear();
    Shared().adRevenues.clear();
}

}  // namespace sdk
