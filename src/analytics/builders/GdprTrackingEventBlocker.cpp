#include "analytics/builders/GdprTrackingEventBlocker.hpp"

#include <utility>

#include "analytics/builders/IBlockableEvent.hpp"

namespace corvane {

void GdprTrackingEventBlocker::TrySendBlockableEvent(IBlockableEvent& event) {
    if (IsBlocked()) {
        _events.push_back(&event);
        return;
    }
    if (_consent) {
        event.OnEventUnblocked();
    } else {
        event.OnEventDropped();
    }
}

void GdprTrackingEventBlocker::SetGdprConsent(bool consent) {
    _consent = consent;
    _consentIsSet = true;
    // An event answered here may send another one at once; it is answered directly, not held.
    std::vector<IBlockableEvent*> held;
    held.swap(_events);
    for (IBlockableEvent* event : held) {
        if (_consent) {
            event->OnEventUnblocked();
        } else {
            event->OnEventDropped();
        }
    }
}

}  // namespace corvane
