#pragma once

#include <vector>

#include "analytics/builders/ITrackingEventBlocker.hpp"

namespace corvane {

// Holds events until the player's analytics consent is known; then lets them go with consent and drops them
// without it. Later events get the same answer at once. The consent is given by the start-up steps that make
// it known to the tracking hub, so the builders' route obeys the same consent as the hub's.
class GdprTrackingEventBlocker final : public ITrackingEventBlocker {
public:
    void TrySendBlockableEvent(IBlockableEvent& event) override;
    // True while the consent is not known.
    bool IsBlocked() const { return !_consentIsSet; }
    // Stores the consent and answers every held event, in arrival order. May be called again.
    void SetGdprConsent(bool consent);

    bool HasConsent() const { return _consent; }
    std::size_t HeldEventCount() const { return _events.size(); }

private:
    std::vector<IBlockableEvent*> _events;
    bool _consent = false;
    bool _consentIsSet = false;
};

}  // namespace corvane
