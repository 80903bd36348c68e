/*
 * Initialize registers the prefabs, instantiates the canvas and publishes its content layer on one
 * entity; TearDown gives the load back.
 */
#include "ui/views/InitGameCanvasSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/views/ViewPrefabs.hpp"
#include "ui/views/SafeCanvasView.hpp"

namespace corvane {

void InitGameCanvasSystem::Initialize() {
    ViewPrefabs::RegisterPrefabs();
    const auto& reference = Assets::GetCatalogCollection(_contexts)->View.SafeGameCanvasRef;
    SafeCanvasView* canvas =
        Assets::InstantiateAssetReference<SafeCanvasView>(reference, _safeGameCanvasOperationHandle, nullptr);
    GameEntity* entity = _contexts.game->CreateEntity();
    // Both flags go on the same entity, so a lookup by either finds the same view. The canvas's
    // background and foreground layers get no entity here.
    entity->isGameCanvas(true);
    entity->isSafeGameCanvas(true);
    entity->AddView(canvas->Content);
}

void InitGameCanvasSystem::TearDown() {
    if (_safeGameCanvasOperationHandle.IsValid()) _safeGameCanvasOperationHandle.Release();
}

}  // namespace corvane
