#pragma once

namespace corvane {

// An event that waits for the event blockers of its kind before it goes out.
class IBlockableEvent {
public:
    virtual ~IBlockableEvent() = default;

    // One blocker lets the event go.
    virtual void OnEventUnblocked() = 0;
    // One blocker will never let the event go (the player refused consent): once every blocker has answered,
    // the event is discarded instead of being sent.
    virtual void OnEventDropped() = 0;

protected:
    IBlockableEvent() = default;
};

}  // namespace corvane
