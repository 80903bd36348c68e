/*
 * Keeps the single service instance and turns a switch call into an App request that
 * SwitchGameSystem handles later.
 */
#include "app/gameswitcher/GameSwitcherService.hpp"

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"

namespace corvane {

std::unique_ptr<GameSwitcherService> GameSwitcherService::instance_;

GameSwitcherService& GameSwitcherService::SetInstance(std::unique_ptr<GameSwitcherService> service) {
    engine::StaticReset::Register("GameSwitcherService", [] { ResetInstance(); });
    instance_ = std::move(service);
    return *instance_;
}

void GameSwitcherService::SwitchGame(const std::string& name, Parameters parameters) {
    // The new list replaces the earlier one as a whole, even when it is empty.
    parameters_ = std::move(parameters);
    contexts_.app->ReplaceRequestGameSwitch(name);
}

}  // namespace corvane
