#include "sdk/analytics/FacebookAppEvents.hpp"

#include <mutex>

#include "engine/StaticReset.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    std::vector<FacebookAppEvents::Event> events;
};

State& Shared() {
    static State state;
    return state;
}

std::unique_lock<std::mutex> Lock() {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { engine::StaticReset::Register("sdk.FacebookAppEvents", [] { FacebookAppEvents::Reset(); }); });
    return std::unique_lock<std::mutex>(Shared().mutex);
}

}  // namespace

void FacebookAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                    std::optional<Parameters> parameters) {
    auto lock = Lock();
    auto& events = Shared().events;
    events.push_back(Event{std::string(name), valueToSum, std::move(parameters)});
    if (events.size() > recordLimit)
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(events.size() / 2));
}

std::vector<FacebookAppEvents::Event> FacebookAppEvents::LoggedEvents() {
    auto lock = Lock();
    return Shared().events;
}

void FacebookAppEvents::ClearRecords() {
    auto lock = Lock();
    Shared().events.clear();
}

void FacebookAppEvents::Reset() {
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().events.clear();
}

}  // namespace sdk
