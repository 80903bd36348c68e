#pragma once

#include <unordered_set>

#include "events/Event.hpp"

namespace corvane {

class Contexts;

// The ad service's blocker set, as far as the level framework uses it, until the ads area brings the
// service: a blocker keeps advertisements away while it is registered; the App flag `AdsBlocked` mirrors
// whether any is. Also what the banner strip reads: whether ads are disabled (false unless a test sets it) with
// its change event.
class AdService {
public:
    // Created on first use; a static reset hook drops it.
    static AdService& Instance();
    static void StaticReload();

    void Block(const void* blocker);
    void Unblock(const void* blocker);
    bool IsBlocked() const { return !_blockers.empty(); }
    bool IsBlockedBy(const void* blocker) const { return _blockers.count(blocker) != 0; }

    bool AdsDisabled() const { return _adsDisabled; }
    // Raises AdsDisabledChanged when the value changes.
    void SetAdsDisabled(bool value);
    events::Event<> AdsDisabledChanged;

private:
    void UpdateFlag();
    bool _adsDisabled = false;

    std::unordered_set<const void*> _blockers;
};

}  // namespace corvane
