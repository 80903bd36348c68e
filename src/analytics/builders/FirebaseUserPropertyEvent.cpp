/*
 * Counts down the blockers' answers and acts on the last one: with two blockers, a drop and a
 * release take the count to 0 and set nothing.
 */
#include "analytics/builders/FirebaseUserPropertyEvent.hpp"

#include <utility>

#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"

namespace corvane {

FirebaseUserPropertyEvent::FirebaseUserPropertyEvent(std::shared_ptr<IFirebaseAnalyticsProxy> proxy, std::string name,
                                                     std::string value, std::size_t blockers)
    : _proxy(std::move(proxy)), _name(std::move(name)), _value(std::move(value)), _outstanding(blockers) {}

void FirebaseUserPropertyEvent::OnEventUnblocked() { Answered(); }

void FirebaseUserPropertyEvent::OnEventDropped() {
    _dropped = true;
    Answered();
}

void FirebaseUserPropertyEvent::Answered() {
    if (--_outstanding > 0) return;
    // Takes ownership only on the last answer, so the members stay valid during the call below and
    // the object is deleted on return.
    std::unique_ptr<FirebaseUserPropertyEvent> self(this);
    if (!_dropped && _proxy) _proxy->SetUserProperty(_name, _value);
}

}  // namespace corvane
