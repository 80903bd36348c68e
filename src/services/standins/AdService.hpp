#pragma once

#include <unordered_set>

namespace corvane {

class Contexts;

// The ad service's blocker set, as far as the level framework uses it, until the ads area brings the
// service: a blocker keeps advertisements away while it is registered; the App flag `AdsBlocked` mirrors
// whether any is.
class AdService {
public:
    // Created on first use; a static reset hook drops it.
    static AdService& Instance();
    static void StaticReload();

    void Block(const void* blocker);
    void Unblock(const void* blocker);
    bool IsBlocked() const { return !_blockers.empty(); }
    bool IsBlockedBy(const void* blocker) const { return _blockers.count(blocker) != 0; }

private:
    void UpdateFlag();
    std::unordered_set<const void*> _blockers;
};

}  // namespace corvane
