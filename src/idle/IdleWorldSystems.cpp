/*
 * Switches between the puzzle and the idle world, which is a scene loaded on top of it. Opening
 * records the active scene and render pipeline, starts the load, pauses the game and creates the
 * screens; the scene-loaded handler then darkens the puzzle and activates the new scene. Closing
 * starts the unload and closes the screens, and the scene-unloaded handlers restore the recorded
 * state. IdleRevertProperties ties the two systems together: it is set at the start of opening and
 * removed as the last step of closing.
 */
#include "idle/IdleWorldSystems.hpp"

#include "analytics/tracking/Tracking.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SceneManager.hpp"
#include "idle/IdleRenderPipelineAsset.hpp"
#include "idle/IdleTrackingExtension.hpp"
#include "idle/views/IdleBuildUiView.hpp"
#include "idle/views/IdleLevelUiView.hpp"
#include "idle/views/IdleScreenViews.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/Assets.hpp"
#include "services/assets/RenderPipelineAsset.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/ModalService.hpp"
#include "ui/views/IView.hpp"

namespace corvane {

void SetPuzzleCameraAndLightActive(Contexts& contexts, bool active) {
    GameContext& game = *contexts.game;
    if (game.isDirectionalLight()) {
        // Lights without a view yet are passed over, as there is no game object to switch.
        for (GameEntity* light : game.GetGroup(GameMatcher::DirectionalLight()).GetEntities())
            if (light->hasView() && light->view().Value) light->view().Value->gameObject().SetActive(active);
    }
    if (game.hasCamera() && game.camera().Value) game.camera().Value->gameObject().SetActive(active);
}

void IdleInitializeButtonBlockersSystem::Initialize() {
    _contexts.game->ReplaceIdleOpenButtonBlockers(std::make_shared<ObjectSet>());
}

// --- open ----------------------------------------------------------------------------------------------------

IdleOpenWorldSystem::IdleOpenWorldSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleOpenWorld().Added()), _contexts(contexts) {
    // The handler captures this, so the destructor has to remove it before the object goes away.
    _loadedHandler = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

IdleOpenWorldSystem::~IdleOpenWorldSystem() {
    engine::SceneManager::RemoveHandler(_loadedHandler);
    if (_unloadedHandler != 0) engine::SceneManager::RemoveHandler(_unloadedHandler);
    if (_pipelineHandle.IsValid()) _pipelineHandle.Release();
}

void IdleOpenWorldSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    if (game.hasIdleRevertProperties()) return;
    *_revertScene = engine::SceneManager::GetActiveScene();
    // The component holds a pointer to this system's own scene object, so the system must outlive
    // the component. Both values are taken before the load below, while the puzzle's scene and
    // pipeline are still the current ones.
    game.SetIdleRevertProperties(_revertScene.get(), const_cast<RenderPipelineAsset*>(RenderPipelineAsset::Current()));
    if (!engine::SceneManager::GetSceneByName(SceneName).isLoaded()) {
        _contexts.app->isAsyncLoading(true);
        engine::SceneManager::LoadSceneAsync(SceneName, engine::LoadSceneMode::Additive);
        // Zero means not registered; the test prevents a second handler, whose predecessor's id
        // would be lost.
        if (_unloadedHandler == 0)
            _unloadedHandler =
                engine::SceneManager::AddSceneUnloaded([this](engine::Scene scene) { OnSceneUnloaded(scene); });
    }
    _contexts.gameState->isPause(true);
    AddressableAssetsCatalogCollection* catalogs = Assets::CatalogCollection();
    if (catalogs != nullptr) {
        ViewGameContextExtension::CreateAppScreen(game, &catalogs->Idle.IdleUiRef, true);
        ViewGameContextExtension::CreateAppScreen(game, &catalogs->Idle.IdleBuildUiRef, true);
        ViewGameContextExtension::CreateAppScreen(game, &catalogs->Idle.IdleLevelUiRef, true);
        // Has to be read before SetCurrent below, or the idle pipeline would be remembered as the
        // one to go back to.
        _previousPipeline = RenderPipelineAsset::Current();
        // The load writes into this handle, so an asset still held from an earlier opening is
        // released first.
        if (_pipelineHandle.IsValid()) _pipelineHandle.Release();
        engine::GameObject* asset =
            Assets::LoadAssetReference<engine::GameObject>(catalogs->Idle.IdleRenderPipelineAssetRef, _pipelineHandle);
        // If the asset or its component is missing, the current pipeline simply stays in use.
        if (asset != nullptr)
            if (auto* pipeline = asset->GetComponent<IdleRenderPipelineAsset>())
                RenderPipelineAsset::SetCurrent(&pipeline->Asset());
    }
    if (Tracking::Instance != nullptr) IdleTrackingExtension::TrackOpenIdleWorld(*Tracking::Instance);
}

void IdleOpenWorldSystem::OnSceneLoaded(engine::Scene scene) {
    // The handler is called for other scenes' loads too, so the name decides.
    if (scene.name() != SceneName) return;
    SetPuzzleCameraAndLightActive(_contexts, false);
    engine::SceneManager::SetActiveScene(scene);
    _contexts.app->isAsyncLoading(false);
}

void IdleOpenWorldSystem::OnSceneUnloaded(engine::Scene scene) {
    // One-shot: the first unload of any scene ends it.
    engine::SceneManager::RemoveHandler(_unloadedHandler);
    _unloadedHandler = 0;
    if (scene.name() != SceneName) return;
    // The pipeline is switched back before the handle is released, because the idle pipeline comes
    // from the asset that the handle keeps loaded.
    RenderPipelineAsset::SetCurrent(_previousPipeline);
    if (_pipelineHandle.IsValid()) _pipelineHandle.Release();
}

// --- close ---------------------------------------------------------------------------------------------------

IdleCloseWorldSystem::IdleCloseWorldSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::IdleCloseWorld().Added()), _contexts(contexts) {
    _unloadedHandler = engine::SceneManager::AddSceneUnloaded([this](engine::Scene scene) { OnSceneUnloaded(scene); });
}

IdleCloseWorldSystem::~IdleCloseWorldSystem() { engine::SceneManager::RemoveHandler(_unloadedHandler); }

// Only begins the closing: the screens are closed here, while camera, pipeline, active scene and
// pause are restored in OnSceneUnloaded once the unload has finished.
void IdleCloseWorldSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    if (engine::SceneManager::GetSceneByName(SceneName).isLoaded()) {
        _contexts.app->isAsyncLoading(true);
        engine::SceneManager::UnloadSceneAsync(SceneName);
    }
    if (ModalService* modals = ModalService::Instance) {
        modals->CloseModal<IdleBuildUiView>();
        modals->CloseModal<IdleLevelUiView>();
        modals->CloseModal<IdleUiView>();
    }
}

void IdleCloseWorldSystem::OnSceneUnloaded(engine::Scene scene) {
    GameContext& game = *_contexts.game;
    // Unloads of other scenes, and an unload with nothing recorded to restore, are ignored.
    if (scene.name() != SceneName || !game.hasIdleRevertProperties()) return;
    const auto& revert = game.idleRevertProperties();
    RenderPipelineAsset::SetCurrent(revert.RenderPipelineAsset);
    SetPuzzleCameraAndLightActive(_contexts, true);
    if (revert.Scene != nullptr) engine::SceneManager::SetActiveScene(*revert.Scene);
    _contexts.gameState->isPause(false);
    _contexts.app->isAsyncLoading(false);
    // Must come last: revert refers to this component's data, and its removal is what lets
    // IdleOpenWorldSystem accept a new request.
    game.RemoveIdleRevertProperties();
}

}  // namespace corvane
