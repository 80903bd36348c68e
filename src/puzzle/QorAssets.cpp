/*
 * Registers what the puzzle loads by name: built-in resources, readers for its configuration types
 * and builders for its prefabs. Register hands over factories and build functions, so the
 * configuration file is opened only when its factory runs. The file's path is the one piece of
 * state kept here; it can be set by the caller and falls back to a default under the data folder.
 * Popups are registered twice over, as addressable prefabs and as resources that forward to them.
 */
#include "puzzle/QorAssets.hpp"

#include <filesystem>
#include <memory>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/world/BoxCollider.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Material.hpp"
#include "engine/world/MeshFilter.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/MeshShapes.hpp"
#include "idle/IdleAssets.hpp"
#include "meta/skins/PrefabSkinConfig.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "puzzle/config/QorGameConfig.hpp"
#include "puzzle/hud/HudPrefabs.hpp"
#include "puzzle/popups/LevelPopupPrefabs.hpp"
#include "puzzle/skins/EnvironmentPrefabs.hpp"
#include "puzzle/skins/ScriptableQorSkinsConfig.hpp"
#include "puzzle/skins/SkinPrefabs.hpp"
#include "puzzle/selector/LevelSelectorPrefabs.hpp"
#include "puzzle/tutorial/TutorialPrefabs.hpp"
#include "puzzle/standins/QorViews.hpp"
#include "puzzle/stars/StarPrefabs.hpp"
#include "services/assets/RenderPipelineAsset.hpp"
#include "puzzle/views/CellView.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "meta/currency/FlyingCurrencyView.hpp"
#include "meta/currency/PrefabCurrencyConfig.hpp"
#include "meta/currency/PrefabLevelCurrencyConfig.hpp"
#include "meta/lives/LifeStorePopupView.hpp"
#include "meta/chests/ChestsPopupView.hpp"
#include "puzzle/challenges/ChallengePrefabs.hpp"
#include "ui/CameraView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

namespace {

// The path lives in a function-local static, so it is constructed on first use and does not depend
// on the initialisation order of other globals.
std::string& ConfigPath() {
    static std::string path;
    return path;
}

template <class T>
void Reader(const char* type) {
    // Ties a type name to a T whose static Read fills it from JSON. A configuration type needs
    // such a Read function, or the template does not compile.
    engine::Addressables::RegisterConfig<T>(type, [](T& config, const nlohmann::json& data) { T::Read(config, data); });
}

// One board cell: the view with a unit box to tap, the rotator that carries the block, and the block
// template (inactive; a cube with its own material, coloured per block through the property block).
void BuildCell(engine::GameObject& root) {
    root.AddComponent<Qor::CellView>();
    root.AddComponent<engine::BoxCollider>();
    // Rotator and block template carry the names that CellView declares, so a rename there reaches
    // this prefab too.
    engine::GameObject* rotator = engine::GameObject::Create(Qor::CellView::RotatorName);
    rotator->transform().SetParent(&root.transform(), false);
    engine::GameObject* block = engine::GameObject::Create(Qor::CellView::BlockTemplateName);
    // The template hangs directly under the root, beside the rotator and not inside it.
    block->transform().SetParent(&root.transform(), false);
    block->SetActive(false);
    block->AddComponent<engine::MeshFilter>().SetSharedMesh(Qor::CellView::FallbackMesh());
    // Made once, when the first cell is built, and then shared by the blocks of all cells. A
    // change to the material itself would therefore show on every block, which is why colours are
    // set per block.
    static const std::shared_ptr<engine::Material> material = [] {
        auto made = std::make_shared<engine::Material>("Universal Render Pipeline/Lit");
        made->name = "Block";
        return made;
    }();
    block->AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

// A built-in resource `name` that is the addressable prefab at `address`, loaded on first use.
void RegisterPopupResource(const char* name, std::string address) {
    // The address is captured by value because the factory runs after this function has returned.
    engine::Resources::Register<engine::GameObject>(name, [address] {
        engine::AsyncOperationHandle<engine::GameObject*> handle =
            engine::Addressables::LoadAssetAsync<engine::GameObject>(address);
        // A resource factory has to return the finished object, so the asynchronous load is waited
        // for here. The shared pointer made from the result does not own the object: its deleter
        // destroys nothing and merely keeps a copy of the handle.
        engine::GameObject* asset = handle.WaitForCompletion();
        if (asset == nullptr) {
            // After a failed load nothing will carry the handle any further, so it is released at
            // once and the caller gets an empty pointer.
            handle.Release();
            return std::shared_ptr<engine::GameObject>();
        }
        // The load stays held while the process runs: the addressable system outlives no reset of its own.
        return std::shared_ptr<engine::GameObject>(asset, [handle](engine::GameObject*) {});
    });
}

}  // namespace

void QorAssets::SetQorConfigPath(std::string path) {
    // The reset hook is registered together with the path, so that a path set in one run is not
    // carried past a static reset into the next.
    engine::StaticReset::Register("corvane.QorAssets", [] { StaticReload(); });
    ConfigPath() = std::move(path);
}

std::string QorAssets::QorConfigPath() {
    // An empty path counts as not set, so passing an empty string to SetQorConfigPath brings the
    // default back.
    if (!ConfigPath().empty()) return ConfigPath();
    return (std::filesystem::path(engine::Application::dataPath()) / "levels" / "qor_config.json").string();
}

void QorAssets::StaticReload() { ConfigPath().clear(); }

void QorAssets::Register() {
    // The path is looked up inside the factory and not at registration, so one set after Register
    // still counts as long as the configuration has not been loaded.
    engine::Resources::Register<ScriptableQorConfig>("Qor Config",
                                                     [] { return ScriptableQorConfig::LoadFile(QorConfigPath()); });
    // Registered under the interface type, so the lookup is for an IGameConfig and not for the
    // concrete class.
    engine::Resources::Register<IGameConfig>("Qor GameConfig", [] { return std::make_shared<QorGameConfig>(); });
    engine::Resources::Register<RenderPipelineAsset>(
        "Qor RenderPipelineAsset", [] { return std::make_shared<RenderPipelineAsset>("Qor RenderPipelineAsset"); });

    // Each string is the type name that the configuration data is matched by; it has to agree with
    // the data, not with the C++ class, whose name often differs.
    Reader<PrefabLevelConfig>("QorLevelConfig");
    Reader<QorLightingConfig>("QorLightingConfig");
    Reader<QorPhysicsConfig>("QorPhysicsConfig");
    Reader<PrefabChallengeConfig>("QorChallengeConfig");
    Reader<PrefabCurrencyConfig>("QorCurrencyConfig");
    Reader<PrefabLevelCurrencyConfig>("QorLevelCurrencyConfig");
    // The block shapes come first: the skin catalogue names them.
    engine::MeshShapes::Register();
    // Environment and skin prefabs are registered before the readers of the skin configurations,
    // which keeps prefabs ahead of the catalogues in the order of registration.
    Qor::EnvironmentPrefabs::Register();
    Qor::SkinPrefabs::Register();
    Reader<PrefabSkinConfig>("QorSkinConfig");
    Reader<Qor::ScriptableQorSkinsConfig>("QorSkinsConfig");
    IdleAssets::Register();

    engine::Addressables::RegisterPrefab("QorCamera", [](engine::GameObject& root) {
        auto& camera = root.AddComponent<engine::Camera>();
        // The view holds a plain pointer to the camera on the same object, so the camera component
        // has to be added first.
        root.AddComponent<CameraView>().Camera = &camera;
        // Taps on the board's cells go through this camera.
        root.AddComponent<engine::PhysicsRaycaster>();
    });
    engine::Addressables::RegisterPrefab("Cell", BuildCell);
    engine::Addressables::RegisterUiPrefab("FlyingCurrency", FlyingCurrencyView::BuildPrefab);
    engine::Addressables::RegisterUiPrefab(LifeStorePopupView::PrefabName, LifeStorePopupView::BuildPrefab);
    engine::Addressables::RegisterUiPrefab(ChestsPopupView::PrefabName, ChestsPopupView::BuildPrefab);
    // The level-end popups under the names the framework's skin-aware provider and the chests open them by.
    RegisterPopupResource("Qor LevelCompletePopup", "QorLevel/QorLevelCompletePopup");
    // The resource name and the address differ: code asks for the first, and the prefab must be
    // registered under the second before the resource is first loaded.
    RegisterPopupResource("Qor LevelCompleteSkinPopup", "QorLevel/QorLevelCompleteSkinPopup");
    Qor::RegisterHudPrefabs();
    ChallengePrefabs::Register();
    Qor::StarPrefabs::Register();
    // The sound prefab puts the audio source and its view on one object, so the view can find the
    // source beside it.
    engine::Addressables::RegisterPrefab("Sound", [](engine::GameObject& root) {
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<StavoView>();
    });
    engine::Addressables::RegisterUiPrefab("QorBottomUiSkipHint", Qor::QorViews::BuildBottomUiSkipHint);
    Qor::LevelSelectorPrefabs::Register();
    Qor::TutorialPrefabs::Register();
    // The level-end popups, the confetti and the main menu with the level to play.
    LevelPopupPrefabs::Register();
}

}  // namespace corvane
