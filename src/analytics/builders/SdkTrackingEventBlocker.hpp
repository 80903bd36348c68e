#pragma once

#include <vector>

#include "analytics/builders/ITrackingEventBlocker.hpp"

namespace corvane {

// Holds events until an SDK has finished initialising, then lets them all go in arrival order.
class SdkTrackingEventBlocker : public ITrackingEventBlocker {
public:
    void TrySendBlockableEvent(IBlockableEvent& event) override;
    virtual bool IsBlocked() const { return !_isSdkInitialized; }
    virtual void OnSdkInitializationFinished();

private:
    std::vector<IBlockableEvent*> _events;
    bool _isSdkInitialized = false;
};

}  // namespace corvane
