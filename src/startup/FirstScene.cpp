/*
 * Creates the opening objects in code and ties them together through one AppData value. The entry
 * object comes last, because its controller receives that value on construction and the catalogs,
 * loading screen and splash view must be in it by then.
 */
#include "startup/FirstScene.hpp"

#include <utility>

#include "app/AppController.hpp"
#include "app/AppData.hpp"
#include "app/splash/SplashScreenView.hpp"
#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/input/EventSystem.hpp"

namespace corvane {

AppController& FirstScene::Build(std::shared_ptr<AddressableAssetsCatalogCollection> catalogs) {
    AppData data;
    data.AddressableAssetsCatalogCollection = std::move(catalogs);
    data.FirstLoadingScreen = engine::GameObject::Create("FirstLoadingScreen");
    engine::GameObject* splash = engine::GameObject::Create("SplashScreen");
    data.SplashScreenView = &splash->AddComponent<SplashScreenView>();
    // Input reaches the game's canvases and the board for as long as the program runs.
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    // Without this the event system would go away with the first scene when another is loaded.
    engine::Object::DontDestroyOnLoad(events);
    engine::GameObject* entry = engine::GameObject::Create("AppController");
    return entry->AddComponent<AppController>(data);
}

}  // namespace corvane
