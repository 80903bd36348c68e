/*
 * Gives start-up popups a common wait and a common console message; a popup opener awaits
 * WhenReady before it relies on the canvas or the texts.
 */
#include "ui/gameui/StartupPopups.hpp"

#include <string>

#include "async/Waits.hpp"
#include "engine/Console.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

async::Task<void> StartupPopups::WhenReady(Contexts& contexts) {
    AppContext& app = *contexts.app;
    GameContext& game = *contexts.game;
    // The canvas is looked up again at each check because it may appear later. The condition
    // refers to both contexts, which must outlive the wait.
    co_await async::WaitUntil([&app, &game] {
        GameEntity* canvas = game.appCanvasEntity();
        return canvas != nullptr && canvas->hasView() && app.hasLocalization() && app.localization().value != nullptr;
    });
}

void StartupPopups::Announce(std::string_view name, std::string_view reason) {
    engine::Console::Log("Corvane: start-up popup " + std::string(name) + ": " + std::string(reason));
}

}  // namespace corvane
