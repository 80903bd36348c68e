#include "idle/IdleAssets.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SceneManager.hpp"
#include "idle/IdleRenderPipelineAsset.hpp"
#include "idle/IdleWorldSystems.hpp"
#include "idle/PrefabIdleConfig.hpp"
#include "idle/views/IdleIslandView.hpp"
#include "idle/views/IdleScreenViews.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

namespace {

template <class TView>
void Screen(const char* name) {
    engine::Addressables::RegisterUiPrefab(name, [](engine::GameObject& root) { root.AddComponent<TView>(); });
}

}  // namespace

void IdleAssets::Register() {
    engine::Addressables::RegisterConfig<PrefabIdleConfig>(
        "QorIdleConfig",
        [](PrefabIdleConfig& config, const nlohmann::json& data) { PrefabIdleConfig::Read(config, data); });
    Screen<IdleUiView>("IdleUi");
    Screen<IdleBuildUiView>("IdleBuildUi");
    Screen<IdleLevelUiView>("IdleLevelUi");
    engine::Addressables::RegisterPrefab("IdleIsland",
                                         [](engine::GameObject& root) { root.AddComponent<IdleIslandView>(); });
    // Building looks: empty for now (the structure views bring their content).
    engine::Addressables::RegisterPrefab("IdleBuilding", [](engine::GameObject&) {});
    engine::Addressables::RegisterPrefab("IdleIslandUnlock", [](engine::GameObject&) {});
    engine::Addressables::RegisterPrefab(
        "IdleRenderPipelineAsset", [](engine::GameObject& root) { root.AddComponent<IdleRenderPipelineAsset>(); });
    engine::SceneManager::RegisterScene(IdleOpenWorldSystem::SceneName, [] {
        engine::GameObject* world = engine::GameObject::Create("IdleWorld");
        world->AddComponent<IdleWorldView>();
        engine::GameObject* cameraObject = engine::GameObject::Create("IdleWorldCamera");
        cameraObject->SetTag("MainCamera");
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        camera.orthographic = false;
    });
}

}  // namespace corvane
