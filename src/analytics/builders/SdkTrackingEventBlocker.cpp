/*
 * Answers events at once when unblocked and otherwise queues them as unowned pointers, which must
 * stay valid until released.
 */
#include "analytics/builders/SdkTrackingEventBlocker.hpp"

#include "analytics/builders/IBlockableEvent.hpp"

namespace corvane {

void SdkTrackingEventBlocker::TrySendBlockableEvent(IBlockableEvent& event) {
    if (IsBlocked()) {
        _events.push_back(&event);
        return;
    }
    event.OnEventUnblocked();
}

void SdkTrackingEventBlocker::OnSdkInitializationFinished() {
    _isSdkInitialized = true;
    std::vector<IBlockableEvent*> held;
    // Emptied before the callbacks run, so that an event they send cannot alter the list being
    // looped over.
    held.swap(_events);
    for (IBlockableEvent* event : held) event->OnEventUnblocked();
}

}  // namespace corvane
