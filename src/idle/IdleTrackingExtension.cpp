/*
 * Reports idle world events by handing small actions to the tracking hub, which runs them with the
 * tracking object to use. The three structure reports share TrackUpgrade, which queues a debug
 * line and an analytics event, and differ in their name, type number and entity lookup. The event
 * action ends in TrackFirebaseIdleUpgrade, which adds the coin balance and sends the parameters.
 */
#include "idle/IdleTrackingExtension.hpp"

#include <vector>

#include "idle/IdleService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/backend/BackendService.hpp"
#include "services/logging/ILogger.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

std::string Joined(int32_t a, int32_t b, int32_t c, int32_t d) {
    return std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ", " + std::to_string(d);
}

// The upgrade event of the structure found by `find` (on the shared contexts when the action runs): "coins"
// with its coin cost when it has one, else "ad" with 0.
template <class Find>
void TrackUpgrade(ITracking& tracking, const char* name, int32_t island, int32_t area, int32_t index, int32_t level,
                  int32_t type, Find find) {
    // Built up front and captured by value, so the action does not depend on this call's
    // arguments. Island 0, area 2, building 1 at level 5 gives "TrackIdleUpgradeBuilding : 0, 2,
    // 1, 5".
    const std::string line = std::string(name) + " : " + Joined(island, area, index, level);
    tracking.Track({
        [line](ITracking& t) { t.Logger().Debug(line); },
        [=](ITracking& t) {
            // The structure is looked up by its indices instead of being captured as a pointer, so
            // an entity that is gone by then is handled as null, with "ad" and cost 0.
            GameEntity* structure = find(*Contexts::sharedInstance().game);
            const bool coins = structure != nullptr && structure->hasIdleCurrencyCosts();
            IdleTrackingExtension::TrackFirebaseIdleUpgrade(t, island, area, type, coins ? "coins" : "ad",
                                                            coins ? structure->idleCurrencyCosts().Value : 0);
        },
    });
}

}  // namespace

void IdleTrackingExtension::TrackOpenIdleWorld(ITracking& tracking) {
    tracking.Track({[](ITracking& t) { t.Logger().Debug("TrackOpenIdleWorld"); }});
}

void IdleTrackingExtension::TrackIdleUpgradeBuilding(ITracking& tracking, int32_t island, int32_t area,
                                                     int32_t building, int32_t level) {
    // The lookup copies its indices because it is stored inside the action and may outlive this
    // call.
    TrackUpgrade(tracking, "TrackIdleUpgradeBuilding", island, area, building, level, 0,
                 [=](GameContext& game) { return game.GetEntityWithIdleBuilding(island, area, building); });
}

void IdleTrackingExtension::TrackIdleUpgradeDecoration(ITracking& tracking, int32_t island, int32_t area,
                                                       int32_t decoration, int32_t level) {
    TrackUpgrade(tracking, "TrackIdleUpgradeDecoration", island, area, decoration, level, 1,
                 [=](GameContext& game) { return game.GetEntityWithIdleDecoration(island, area, decoration); });
}

void IdleTrackingExtension::TrackIdleUpgradeIsland(ITracking& tracking, int32_t island, int32_t area,
                                                   int32_t islandUpgrade, int32_t level) {
    TrackUpgrade(tracking, "TrackIdleUpgradeIsland", island, area, islandUpgrade, level, 2,
                 [=](GameContext& game) { return game.GetEntityWithIdleIslandUpgrade(island, area, islandUpgrade); });
}

void IdleTrackingExtension::TrackIdleLevelUp(ITracking& tracking, int32_t level) {
    tracking.Track({[level](ITracking& t) { t.Logger().Debug("TrackIdleLevelUp : " + std::to_string(level)); }});
}

void IdleTrackingExtension::TrackFirebaseIdleUpgrade(ITracking& tracking, int32_t island, int32_t area, int32_t type,
                                                     const std::string& purchaseType, int32_t cost) {
    IBackendWallet* wallet = BackendService::Instance().GetWallet();
    // Without a wallet the event is still sent, with a balance of 0.
    const int32_t balance = wallet ? wallet->GetBalance(IdleService::CurrencyId) : 0;
    // The id ends in the structure type, not its index, so all buildings of island 0, area 2 share
    // "0_2_0".
    tracking.LogFirebaseEvent(
        1, "idle_upgrade",
        std::vector<sdk::Parameter>{
            {"id", std::to_string(island) + "_" + std::to_string(area) + "_" + std::to_string(type)},
            {"island", island},
            {"area", area},
            {"type", type},
            {"purchase_type", purchaseType},
            {"cost", cost},
            {"balance", balance},
        });
}

}  // namespace corvane
