/*
 * Polls the engine's reachability and stores it when no value exists yet or it differs, so
 * unchanged frames trigger no reaction.
 */
#include "reachability/NetworkStatusSystem.hpp"

#include "engine/Application.hpp"
#include "model/Contexts.hpp"

namespace corvane {

void NetworkStatusSystem::Execute() {
    const engine::NetworkReachability current = engine::Application::internetReachability();
    AppContext& app = *_contexts.app;
    if (!app.hasNetworkStatus() || app.networkStatus().Value != current) app.ReplaceNetworkStatus(current);
}

}  // namespace corvane
