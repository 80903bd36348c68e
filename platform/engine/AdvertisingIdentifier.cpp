/*
 * Keeps one process-wide answer about the advertising identifier and delivers it through the main
 * scheduler. The first use of the answer also registers its reset, so a process that never touches
 * it registers nothing.
 */
#include "engine/AdvertisingIdentifier.hpp"

#include <utility>

#include "async/Scheduler.hpp"
#include "engine/StaticReset.hpp"

namespace engine {

namespace {

struct Answer {
    std::optional<std::string> id;
    bool trackingEnabled = true;
    std::string error;
};

Answer& Device() {
    static Answer answer = [] {
        StaticReset::Register("engine.AdvertisingIdentifier", [] { AdvertisingIdentifier::Reset(); });
        return Answer{};
    }();
    return answer;
}

}  // namespace

bool AdvertisingIdentifier::RequestAsync(Callback callback) {
    // The answer is copied here and travels with the posted item, so a SetDeviceAnswer or Reset
    // before the next pump changes later requests but not this one.
    const Answer answer = Device();
    if (!answer.id || !callback) return false;
    // Posted items run at the next pump of the main thread's queue: the answer comes at a later frame.
    async::Scheduler::Main().Post(
        [callback = std::move(callback), answer] { callback(*answer.id, answer.trackingEnabled, answer.error); });
    return true;
}

void AdvertisingIdentifier::SetDeviceAnswer(std::optional<std::string> advertisingId, bool trackingEnabled,
                                            std::string errorMessage) {
    Device() = Answer{std::move(advertisingId), trackingEnabled, std::move(errorMessage)};
}

void AdvertisingIdentifier::Reset() { Device() = Answer{}; }

}  // namespace engine
