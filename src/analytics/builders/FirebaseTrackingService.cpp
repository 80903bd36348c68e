/*
 * Hands out Firebase event builders and sets user properties, holding both to the same blockers.
 * Events take their route through FirebaseEventBuilder, while a property gets its own
 * self-deleting event.
 */
#include "analytics/builders/FirebaseTrackingService.hpp"

#include <string>
#include <utility>

#include "analytics/builders/FirebaseEventBuilder.hpp"
#include "analytics/builders/FirebaseUserPropertyEvent.hpp"
#include "analytics/builders/ITrackingEventBlocker.hpp"
#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"

namespace corvane {

void FirebaseTrackingService::Initialize(std::shared_ptr<IFirebaseAnalyticsProxy> proxy,
                                         std::vector<ITrackingEventBlocker*> blockers) {
    // Both members are copied before the arguments are moved on; the other order would leave them
    // empty.
    _proxy = proxy;
    _blockers = blockers;
    FirebaseEventBuilder::Initialize(std::move(proxy), std::move(blockers));
}

IFirebaseTrackingEventBuilder& FirebaseTrackingService::EventBuilder() { return FirebaseEventBuilder::Get(); }

IFirebaseTrackingEventBuilder& FirebaseTrackingService::EventBuilder(std::string_view eventName) {
    return FirebaseEventBuilder::Get().SetEventName(eventName);
}

IFirebaseTracking& FirebaseTrackingService::SetFirebaseUserProperty(std::string_view name, std::string_view value) {
    // Without blockers nobody would ever answer the event, so the property is set directly, or
    // skipped when there is no proxy.
    if (_blockers.empty()) {
        if (_proxy) _proxy->SetUserProperty(name, value);
        return *this;
    }
    auto* event = new FirebaseUserPropertyEvent(_proxy, std::string(name), std::string(value), _blockers.size());
    // Looping over a copy keeps the list in step with the count given to the event, even if a
    // blocker's answer leads back into Initialize. The event may be gone after the last call.
    const std::vector<ITrackingEventBlocker*> blockers = _blockers;
    for (ITrackingEventBlocker* blocker : blockers) blocker->TrySendBlockableEvent(*event);
    return *this;
}

}  // namespace corvane
