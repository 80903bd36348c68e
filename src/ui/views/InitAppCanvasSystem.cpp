/*
 * Initialize instantiates one canvas asset and spreads its layers over three Game entities, while
 * the load handle stays here until TearDown.
 */
#include "ui/views/InitAppCanvasSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/views/ViewPrefabs.hpp"
#include "ui/views/SafeCanvasView.hpp"

namespace corvane {

void InitAppCanvasSystem::Initialize() {
    ViewPrefabs::RegisterPrefabs();
    const auto& reference = Assets::GetCatalogCollection(_contexts)->View.SafeAppCanvasRef;
    SafeCanvasView* canvas =
        Assets::InstantiateAssetReference<SafeCanvasView>(reference, _safeAppCanvasOperationHandle, nullptr);
    // Each entity gets its flag before its view, so code reacting to the added View can already
    // tell which canvas it is.
    GameEntity* content = _contexts.game->CreateEntity();
    content->isAppCanvas(true);
    content->AddView(canvas->Content);
    GameEntity* background = _contexts.game->CreateEntity();
    background->isAppUnsafeBackgroundCanvas(true);
    background->AddView(canvas->UnsafeBackground);
    GameEntity* foreground = _contexts.game->CreateEntity();
    foreground->isAppUnsafeForegroundCanvas(true);
    foreground->AddView(canvas->UnsafeForeground);
}

void InitAppCanvasSystem::TearDown() {
    // Skipped when there is no load to give back, as when Initialize has not run.
    if (_safeAppCanvasOperationHandle.IsValid()) _safeAppCanvasOperationHandle.Release();
}

}  // namespace corvane
