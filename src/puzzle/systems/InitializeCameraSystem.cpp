/*
 * Puts the board's own camera in place of the app camera on Initialize, and TearDown switches the
 * app camera back on.
 */
#include "puzzle/systems/InitializeCameraSystem.hpp"

#include <stdexcept>

#include "engine/world/Camera.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/CameraView.hpp"

namespace corvane {

void InitializeCameraSystem::Initialize() {
    GameEntity* entity = _contexts.game->CreateEntity();
    engine::GameObject* object = Assets::InstantiateAssetReference<engine::GameObject>(
        Assets::CatalogCollection()->Camera.QorCameraRef, _handle, nullptr);
    CameraView* view = object->GetComponent<CameraView>();
    if (view == nullptr) throw std::runtime_error("Object reference not set: the board camera holds no CameraView");
    object->SetName("Qor Camera");
    view->Link(_contexts, *entity);
    entity->AddView(view);
    // The end-of-round zoom-out in CheckCompleteSystem takes its camera from this context value.
    _contexts.game->ReplaceCamera(view->Camera);
    // The app camera is optional, and it goes dark last: if the CameraView check above throws, it
    // is still active.
    if (_contexts.app->hasAppCamera() && _contexts.app->appCamera().Value != nullptr)
        _contexts.app->appCamera().Value->gameObject().SetActive(false);
}

void InitializeCameraSystem::TearDown() {
    if (_contexts.app->hasAppCamera() && _contexts.app->appCamera().Value != nullptr)
        _contexts.app->appCamera().Value->gameObject().SetActive(true);
}

}  // namespace corvane
