/*
 * Instantiates the tutorial view without a parent on initialisation and destroys it on teardown.
 */
#include "puzzle/tutorial/TutorialInitSystem.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "services/assets/Assets.hpp"

namespace Qor {

void TutorialInitSystem::Initialize() {
    _view = corvane::Assets::InstantiateAssetReference<engine::GameObject>(
        corvane::Assets::CatalogCollection()->QorTutorials.TutorialViewRef, _handle, nullptr);
}

void TutorialInitSystem::TearDown() {
    // The object may already have been destroyed elsewhere, so it is destroyed here only while
    // alive.
    if (_view != nullptr && _view->IsAlive()) engine::Object::Destroy(_view);
    _view = nullptr;
}

}  // namespace Qor
