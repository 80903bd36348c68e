/*
 * Initialize registers the prefabs before it instantiates the camera asset, then hands the view's
 * Camera to the App context; TearDown releases the handle that Initialize filled.
 */
#include "ui/views/InitAppCameraSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/assets/Assets.hpp"
#include "ui/views/ViewPrefabs.hpp"
#include "ui/CameraView.hpp"

namespace corvane {

void InitAppCameraSystem::Initialize() {
    ViewPrefabs::RegisterPrefabs();
    const auto& reference = Assets::GetCatalogCollection(_contexts)->View.AppCameraRef;
    CameraView* view = Assets::InstantiateAssetReference<CameraView>(reference, _appCameraOperationHandle, nullptr);
    _contexts.app->SetAppCamera(view->Camera);
}

void InitAppCameraSystem::TearDown() {
    // The handle is not valid if Initialize did not run.
    if (_appCameraOperationHandle.IsValid()) _appCameraOperationHandle.Release();
}

}  // namespace corvane
