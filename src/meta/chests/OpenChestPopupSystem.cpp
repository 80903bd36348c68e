/*
 * Opens the chests popup on demand, from a key polled in Execute or from a debug action; both
 * paths end in Open.
 */
#include "meta/chests/OpenChestPopupSystem.hpp"

#include "engine/input/KeyInput.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void OpenChestPopupSystem::Execute() {
    if (engine::KeyInput::GetKeyDown(engine::KeyInput::Key::Y)) Open(_contexts);
}

void OpenChestPopupSystem::Open(Contexts& contexts) {
    ViewGameContextExtension::CreateGamePopup(*contexts.game, &Assets::CatalogCollection()->Chests.ChestsPopupRef,
                                              true);
}

void OpenChestPopupSystem::RegisterDebugOptions() {
    // The lambda captures nothing and fetches the shared contexts when the action runs, so it
    // depends on no system instance.
    DebugOptionsRegistry::Instance().AddAction("OpenChests", "Chests", 0, [] { Open(Contexts::sharedInstance()); });
}

}  // namespace corvane
