#pragma once

namespace corvane {

class IBlockableEvent;

// Decides when an event may go out: at once, later (holding it) or never.
class ITrackingEventBlocker {
public:
    virtual ~ITrackingEventBlocker() = default;

    virtual void TrySendBlockableEvent(IBlockableEvent& event) = 0;

protected:
    ITrackingEventBlocker() = default;
};

}  // namespace corvane
