#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace corvane {

class AddressableAssetsCatalogCollection;
class SplashScreenView;

// What the entry object is given by the scene: the catalog collection handed to the configuration loader,
// the screen object shown from the very first frame and the splash view that shows the loading progress.
struct AppData {
    std::shared_ptr<corvane::AddressableAssetsCatalogCollection> AddressableAssetsCatalogCollection;
    engine::GameObject* FirstLoadingScreen = nullptr;
    corvane::SplashScreenView* SplashScreenView = nullptr;
};

}  // namespace corvane
