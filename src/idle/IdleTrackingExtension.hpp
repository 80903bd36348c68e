#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class ITracking;

// The idle game's reports through the tracking hub: one "idle_upgrade" event per structure level bought, and
// debug lines for opening the world and idle level-ups. Values read inside an action are read when it runs.
class IdleTrackingExtension {
public:
    static void TrackOpenIdleWorld(ITracking& tracking);
    static void TrackIdleUpgradeBuilding(ITracking& tracking, int32_t island, int32_t area, int32_t building,
                                         int32_t level);
    static void TrackIdleUpgradeDecoration(ITracking& tracking, int32_t island, int32_t area, int32_t decoration,
                                           int32_t level);
    static void TrackIdleUpgradeIsland(ITracking& tracking, int32_t island, int32_t area, int32_t islandUpgrade,
                                       int32_t level);
    static void TrackIdleLevelUp(ITracking& tracking, int32_t level);
    // "idle_upgrade": "id" ("{island}_{area}_{type}"), "island", "area", "type" (0 building, 1 decoration,
    // 2 island upgrade), "purchase_type", "cost" and the coin "balance".
    static void TrackFirebaseIdleUpgrade(ITracking& tracking, int32_t island, int32_t area, int32_t type,
                                         const std::string& purchaseType, int32_t cost);
};

}  // namespace corvane
