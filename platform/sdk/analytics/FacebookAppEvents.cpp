/*
 * Keeps one process-wide log of app events behind a mutex. Both public logging overloads end in
 * the pointer overload, where null means an event without parameters, and readers get copies taken
 * under the same lock. The first locked call also registers the reset hook.
 */
#include "sdk/analytics/FacebookAppEvents.hpp"

#include <mutex>

#include "engine/StaticReset.hpp"
#include "sdk/analytics/RecordLog.hpp"

namespace sdk {

namespace {

struct State {
    std::mutex mutex;
    RecordLog<FacebookAppEvents::Event> events{FacebookAppEvents::recordLimit};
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
    // An empty but present parameter set still passes a non-null pointer, so the record has
    // Arguments of size 0 rather than none.
    LogAppEvent(name, valueToSum, parameters ? &*parameters : nullptr);
}

void FacebookAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                    const Parameters& parameters) {
    LogAppEvent(name, valueToSum, &parameters);
}

void FacebookAppEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                    const Parameters* parameters) {
    auto lock = Lock();
    // Written over an earlier record's slot where there is one, so that its texts' memory is reused.
    Shared().events.Emplace([&](Event& event) {
        // A reused slot still holds its previous event, so each member has to be written or reset
        // here, or old data would show up in the new record.
        event.Name.assign(name);
        event.ValueToSum = valueToSum;
        if (parameters == nullptr) {
            event.Arguments.reset();
        } else if (event.Arguments) {
            *event.Arguments = *parameters;
        } else {
            event.Arguments.emplace(*parameters);
        }
    });
}

std::vector<FacebookAppEvents::Event> FacebookAppEvents::LoggedEvents() {
    auto lock = Lock();
    return Shared().events.Records();
}

void FacebookAppEvents::ClearRecords() {
    auto lock = Lock();
    Shared().events.Clear();
}

void FacebookAppEvents::Reset() {
    // Takes the mutex directly, so a reset by itself does not register the hook.
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().events.Clear();
}

}  // namespace sdk
