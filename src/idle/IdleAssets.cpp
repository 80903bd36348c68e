#include "idle/IdleAssets.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Light.hpp"
#include "engine/world/SceneManager.hpp"
#include "idle/IdleRenderPipelineAsset.hpp"
#include "idle/IdleWorldSystems.hpp"
#include "idle/PrefabIdleConfig.hpp"
#include "idle/views/IdleIslandPrefabs.hpp"
#include "idle/views/AmbientAudioView.hpp"
#include "idle/views/AutoRotateView.hpp"
#include "idle/views/IdleCollectAllButton.hpp"
#include "idle/views/IdleBuildUiPrefabs.hpp"
#include "idle/views/IdleLevelUiView.hpp"
#include "idle/views/IdleSceneMeshes.hpp"
#include "idle/views/IdleScreenViews.hpp"
#include "idle/views/IdleTrainView.hpp"
#include "idle/views/IdleWorldBuyButton.hpp"
#include "idle/views/IdleWorldCloseButton.hpp"
#include "idle/views/IdleWorldCameraView.hpp"
#include "idle/views/IdleUiParts.hpp"
#include "idle/views/IdleWorldView.hpp"
#include "meta/currency/CurrencyUiView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/views/StavoView.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiPulse.hpp"

namespace corvane {

namespace {

// The world's own controls: back to the board at the top left, the shortcut to building at the bottom.
void BuildIdleUi(engine::GameObject& root) {
    root.AddComponent<IdleUiView>();
    UiImageButton& close = MenuPrefabs::IconButton(root, "IdleCloseButton", "UiBackIcon", {140, 140}, {-430, 850});
    close.gameObject().AddComponent<IdleWorldCloseButton>();
    UiImageButton& buy = MenuPrefabs::IconButton(root, "IdleBuyButton", "UiIdleIcon", {180, 180}, {0, -780});
    auto& pulse = buy.gameObject().AddComponent<UiPulse>();
    buy.gameObject().AddComponent<IdleWorldBuyButton>()._animations.emplace_back(&pulse);

    // Collect-all at the bottom right: the offer and, below it, the multiplier.
    UiImageButton& all = MenuPrefabs::IconButton(root, "IdleCollectAllButton", "UiButton", {260, 200}, {360, -780});
    engine::GameObject& allObject = all.gameObject();
    auto& collect = allObject.AddComponent<IdleCollectAllButton>();
    collect._canvasGroup = &allObject.AddComponent<engine::CanvasGroup>();
    collect._button = &all;
    UiLabel& amount = IdleUiParts::ComputedLabel(MenuPrefabs::UiChild(allObject, "Amount", {240, 90}, {0, 30}), 56);
    collect._amount = &amount;
    collect._multiplier =
        &IdleUiParts::ComputedLabel(MenuPrefabs::UiChild(allObject, "Multiplier", {240, 70}, {0, -50}), 40);

    // The coins at the top right, where collected coins fly to; it shows itself while it counts.
    CurrencyUiView& coins = CurrencyUiView::Build(MenuPrefabs::UiChild(root, "CurrencyUiView", {260, 90}, {360, 850}));
    coins.Visible(true);
}

// The idle level at the top: the level in a badge (where experience flies to), the bar and "12/20" beside it,
// and the burst of a level-up behind the badge.
void BuildIdleLevelUi(engine::GameObject& root) {
    auto& view = root.AddComponent<IdleLevelUiView>();
    engine::GameObject& effect = MenuPrefabs::UiChild(root, "LevelUpEffect", {220, 220}, {-300, 850});
    auto& burst = effect.AddComponent<engine::Image>();
    burst.raycastTarget = false;
    burst.SetEnabled(false);
    view._levelUpEffect = &burst;
    engine::GameObject& badge = MenuPrefabs::UiChild(root, "LevelBadge", {150, 150}, {-300, 850});
    auto& badgeImage = badge.AddComponent<engine::Image>();
    badgeImage.SetSprite(engine::Resources::Load<engine::Sprite>("UiButton"));
    badgeImage.raycastTarget = false;
    view._experienceTarget = &badgeImage;
    view._level = &IdleUiParts::ComputedLabel(MenuPrefabs::UiChild(badge, "Level", {150, 150}), 64);
    engine::GameObject& bar = MenuPrefabs::UiChild(root, "ExperienceBar", {420, 40}, {20, 850});
    auto& fill = bar.AddComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.raycastTarget = false;
    view._experienceBar = &fill;
    view._experience = &IdleUiParts::ComputedLabel(MenuPrefabs::UiChild(root, "Experience", {420, 60}, {20, 800}), 40);
}

// Around the islands: the key light, the sea under everything, a windmill turning on the shore behind them and
// a train crossing the far side. The sea's sound keeps to the mute setting.
void BuildScenery() {
    engine::GameObject* light = engine::GameObject::Create("IdleLight");
    light->AddComponent<engine::Light>().type = engine::LightType::Directional;
    light->transform().SetRotation(engine::Quaternion::Euler(50, -30, 0));

    engine::GameObject& sea =
        IdleSceneMeshes::BoxObject(nullptr, "Sea", {60, -0.6f, 10}, {400, 1, 200}, engine::Color(0.22f, 0.55f, 0.78f));
    sea.AddComponent<engine::AudioSource>().SetLoop(true);
    sea.AddComponent<AmbientAudioView>();

    engine::GameObject& mill = IdleSceneMeshes::BoxObject(nullptr, "Windmill", {-14, 3, 14}, {1.6f, 6, 1.6f},
                                                          engine::Color(0.93f, 0.91f, 0.86f));
    engine::GameObject& blades = IdleSceneMeshes::BoxObject(&mill, "Blades", {0, 2.6f, -1.0f}, {7, 0.6f, 0.2f},
                                                            engine::Color(0.55f, 0.36f, 0.24f));
    blades.SetActive(false);
    blades.AddComponent<AutoRotateView>()._rotation = {0, 0, 40};
    blades.SetActive(true);

    engine::GameObject& train =
        IdleSceneMeshes::BoxObject(nullptr, "Train", {-40, 0.5f, 30}, {4, 1.2f, 1.4f}, engine::Color(0.8f, 0.2f, 0.2f));
    train.SetActive(false);
    train.AddComponent<IdleTrainView>()._speed = {8, 0, 0};
    train.SetActive(true);
}

}  // namespace

void IdleAssets::Register() {
    engine::Addressables::RegisterConfig<PrefabIdleConfig>(
        "QorIdleConfig",
        [](PrefabIdleConfig& config, const nlohmann::json& data) { PrefabIdleConfig::Read(config, data); });
    engine::Addressables::RegisterUiPrefab("IdleUi", BuildIdleUi);
    IdleBuildUiPrefabs::Register();
    engine::Addressables::RegisterUiPrefab("IdleLevelUi", BuildIdleLevelUi);
    IdleIslandPrefabs::Register();
    engine::Addressables::RegisterPrefab(
        "IdleRenderPipelineAsset", [](engine::GameObject& root) { root.AddComponent<IdleRenderPipelineAsset>(); });
    engine::SceneManager::RegisterScene(IdleOpenWorldSystem::SceneName, [] {
        engine::GameObject* cameraObject = engine::GameObject::Create("IdleWorldCamera");
        cameraObject->SetTag("MainCamera");
        auto& camera = cameraObject->AddComponent<engine::Camera>();
        camera.orthographic = false;
        // Above the shore, looking down on the islands at 45 degrees.
        cameraObject->transform().SetPosition(WorldCameraPosition);
        cameraObject->transform().SetRotation(engine::Quaternion::Euler(WorldCameraPitch, 0, 0));
        cameraObject->AddComponent<IdleWorldCameraView>();
        // Taps on the areas and bubbles hit their colliders through this camera.
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        // The world's input surface: a wide flat collider at sea level behind everything that takes taps of
        // its own, woken once its camera is set.
        engine::GameObject* world = engine::GameObject::Create("IdleWorld");
        world->SetActive(false);
        auto& surface = world->AddComponent<engine::BoxCollider>();
        surface.size = engine::Vector3{4000, 0.01f, 4000};
        world->AddComponent<IdleWorldView>()._camera = &camera;
        world->SetActive(true);
        BuildScenery();
    });
}

}  // namespace corvane
