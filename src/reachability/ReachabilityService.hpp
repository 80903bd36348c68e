#pragma once

#include <memory>
#include <set>
#include <string>

#include "async/Task.hpp"
#include "ecs/EntityHandle.hpp"
#include "model/game/GameEntity.hpp"
#include "services/logging/LibraryLogger.hpp"

namespace corvane {

class Contexts;

// Whether the game can reach the network: the periodic probe of the configured address switches the app
// between online and offline. Going offline pauses the game and opens the blocking offline popup; coming
// back online closes it (the pause stays until the player goes on).
class ReachabilityService {
public:
    // The probe gives up after this many seconds, which counts as offline.
    static constexpr int probeTimeoutSeconds = 15;

    // The one service of the run (made by ReachabilitySystem); the static reset drops it.
    static ReachabilityService* Instance();
    static void SetInstance(std::unique_ptr<ReachabilityService> service);

    // Sets the App Reachability to None.
    explicit ReachabilityService(Contexts& contexts);
    ~ReachabilityService();
    ReachabilityService(const ReachabilityService&) = delete;
    ReachabilityService& operator=(const ReachabilityService&) = delete;

    // Read from the app configuration at every use, so remote values apply to the next read.
    static bool UseReachability();
    static float OnlineInterval();
    static float OfflineInterval();

    // The periodic probe: a loop that ends only with the service.
    async::Task<void> CheckReachability();
    void StartCheckingReachability();
    void SetOnline();
    void SetOffline();
    // A one-shot probe: false on a connection error, an HTTP error other than 429, or after 15 s.
    async::Task<bool> IsOnline();

    GameEntity* Popup() const { return _popup.Get(); }

private:
    bool CountsAsOffline(int result, long status) const;

    Contexts& _contexts;
    LibraryLogger _logger;
    std::set<long> _ignoreErrorCodes{429};
    ecs::EntityHandle<GameEntity> _popup;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace corvane
