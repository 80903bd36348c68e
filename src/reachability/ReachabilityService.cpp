/*
 * Turns the outcome of web requests to a configured address into the app's online or offline
 * state. The periodic loop asks the engine for connectivity first, probes only if there is some,
 * passes the verdict to SetOffline or SetOnline, and then waits for an interval that depends on
 * it. Both setters return early when their state is already set, so the pause, the popup and the
 * log entry come with a change, not with each probe. The loop shares a flag with the service,
 * cleared by the destructor, and tests it after each wait.
 */
#include "reachability/ReachabilityService.hpp"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/web/WebRequest.hpp"
#include "model/Contexts.hpp"
#include "reachability/ReachabilityPopupView.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/time/TimeService.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

namespace {

std::unique_ptr<ReachabilityService>& Slot() {
    static std::unique_ptr<ReachabilityService> instance;
    return instance;
}

// Null until the configuration context holds an app configuration. The readers below then fall
// back to false for the switch and 0 for the intervals.
const IAppConfig* AppConfig() {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.config || !contexts.config->hasAppConfig()) return nullptr;
    return contexts.config->app();
}

// Starts a GET of the probe address; the caller owns the request.
std::shared_ptr<engine::WebRequest> SendProbe(int timeoutSeconds) {
    const IAppConfig* config = AppConfig();
    auto request = std::make_shared<engine::WebRequest>(config ? config->ReachabilityHost() : std::string(), "GET");
    request->SetTimeout(timeoutSeconds);
    request->SendWebRequest();
    return request;
}

}  // namespace

ReachabilityService* ReachabilityService::Instance() { return Slot().get(); }

void ReachabilityService::SetInstance(std::unique_ptr<ReachabilityService> service) {
    // The reset looks up the slot when it runs, so it drops whichever service is installed at that
    // time.
    engine::StaticReset::Register("ReachabilityService", [] { Slot().reset(); });
    // Replacing an earlier service destroys it, and its destructor tells its probe loop to stop.
    Slot() = std::move(service);
}

ReachabilityService::ReachabilityService(Contexts& contexts)
    : _contexts(contexts), _logger(LibraryLogger::For<ReachabilityService>()) {
    _contexts.app->ReplaceReachability(Reachability::None);
}

// The flag lives in shared memory, so a suspended loop can still read it after the service is
// gone.
ReachabilityService::~ReachabilityService() { *_alive = false; }

bool ReachabilityService::UseReachability() {
    const IAppConfig* config = AppConfig();
    return config && config->UseReachability();
}

float ReachabilityService::OnlineInterval() {
    const IAppConfig* config = AppConfig();
    return config ? config->ReachabilityOnlineInterval() : 0.0f;
}

float ReachabilityService::OfflineInterval() {
    const IAppConfig* config = AppConfig();
    return config ? config->ReachabilityOfflineInterval() : 0.0f;
}

// A connection error is offline whatever the status. A protocol error is offline unless its code
// is ignored: 503 gives true, 429 gives false. Other outcomes count as online.
bool ReachabilityService::CountsAsOffline(int result, long status) const {
    const auto outcome = static_cast<engine::WebRequestResult>(result);
    if (outcome == engine::WebRequestResult::ConnectionError) return true;
    return outcome == engine::WebRequestResult::ProtocolError && !_ignoreErrorCodes.contains(status);
}

namespace {

// One probe: its result and status. Locals stay at the coroutine's top scope.
async::Task<std::pair<int, long>> Probe() {
    std::shared_ptr<engine::WebRequest> request = SendProbe(ReachabilityService::probeTimeoutSeconds);
    while (!request->isDone()) co_await async::Yield();
    const std::pair<int, long> outcome{static_cast<int>(request->result()), request->responseCode()};
    request->Dispose();
    co_return outcome;
}

}  // namespace

async::Task<void> ReachabilityService::CheckReachability() {
    // A copy of the pointer, because reading the member after a wait would touch a service that
    // may no longer exist.
    const std::shared_ptr<bool> alive = _alive;
    bool offline = false;
    while (*alive) {
        // With no network at all the verdict is known without sending a request.
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
            offline = true;
        } else {
            // The probe gives up like IsOnline does, so a silent host cannot hold the loop.
            const std::pair<int, long> outcome = co_await Probe();
            // The service may have been destroyed during the probe; the calls below use its
            // members.
            if (!*alive) co_return;
            offline = CountsAsOffline(outcome.first, outcome.second);
        }
        if (offline)
            SetOffline();
        else
            SetOnline();
        // The interval is read anew each round, and the loop condition checks the flag again once
        // the wait is over.
        co_await async::Delay(offline ? OfflineInterval() : OnlineInterval());
    }
}

// Each call starts a loop of its own; ReachabilitySystem calls this at most once.
void ReachabilityService::StartCheckingReachability() { async::FireAndForget(CheckReachability(), nullptr, true); }

void ReachabilityService::SetOffline() {
    AppContext& app = *_contexts.app;
    // The constructor's None matches neither setter's check, so the first verdict is applied
    // whichever it is.
    if (app.hasReachability() && app.reachability().Value == Reachability::Offline) return;
    _logger.Info("Offline");
    app.ReplaceReachability(Reachability::Offline);
    _contexts.gameState->isPause(true);
    // Must come before the popup is created, since without a catalogue it is looked up by this
    // name.
    ReachabilityPopupView::RegisterPrefab();
    try {
        auto* catalog = Assets::CatalogCollection();
        GameEntity* popup = catalog ? ViewGameContextExtension::CreateModalPopup(
                                          *_contexts.game, &catalog->Reachability.ReachabilityPopupRef)
                                    : ViewGameContextExtension::CreateModalPopup(
                                          *_contexts.game, std::string(ReachabilityPopupView::PrefabName));
        _popup = ecs::EntityHandle<GameEntity>(popup);
    } catch (const std::exception& error) {
        // No canvas to show it on (before the app systems exist): the state is offline all the same.
        _logger.Error(std::string("The offline popup could not be opened: ") + error.what());
    }
}

void ReachabilityService::SetOnline() {
    AppContext& app = *_contexts.app;
    if (app.hasReachability() && app.reachability().Value == Reachability::Online) return;
    _logger.Info("Online");
    app.ReplaceReachability(Reachability::Online);
    // The handle gives null when no popup was opened, and the entity is only flagged for
    // destruction here.
    if (GameEntity* popup = _popup.Get()) popup->isDestroyed(true);
    _popup = {};
}

async::Task<bool> ReachabilityService::IsOnline() {
    const std::shared_ptr<bool> alive = _alive;
    // No request timeout is asked for here, as the loop below measures the time itself.
    std::shared_ptr<engine::WebRequest> request = SendProbe(0);
    const auto start = TimeService::Instance().UtcNow().Ticks();
    bool online = true;
    while (true) {
        // Completion is tested before the time, so an answer found on a late pass still counts by
        // its result.
        if (request->isDone()) {
            online = !CountsAsOffline(static_cast<int>(request->result()), request->responseCode());
            break;
        }
        // Ticks are 100 ns, so 1e7 make a second: a difference of 155,000,000 gives 15.5, which is
        // over the limit of 15 and ends as offline.
        const double elapsed = static_cast<double>(TimeService::Instance().UtcNow().Ticks() - start) / 1e7;
        if (elapsed > probeTimeoutSeconds) {
            engine::Console::LogWarning("IsOnline check failed for timeout: " + std::to_string(elapsed));
            online = false;
            break;
        }
        co_await async::Delay(0.033);
    }
    // Reached after a timeout too, so an unfinished request is also released.
    request->Dispose();
    co_return online;
}

}  // namespace corvane
