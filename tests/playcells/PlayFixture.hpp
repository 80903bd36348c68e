#pragma once

#include "common/TextImage.hpp"

#include "common/SystemsRunner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/systems/Feature.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "puzzle/QorAssets.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "puzzle/skins/SkinFeature.hpp"
#include "services/config/IQorConfig.hpp"
#include "puzzle/views/CellView.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/random/RandomService.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"

namespace corvane::play_test {

inline const engine::Color Player(0.0f, 1.0f, 0.0f);
inline const engine::Color Empty(1.0f, 1.0f, 1.0f);
inline const engine::Color Red(1.0f, 0.0f, 0.0f);
inline const engine::Color Blue(0.0f, 0.0f, 1.0f);
// The blocks' colours differ from the image's, so a test sees which one a block took.
inline const engine::Color PlayerBlock(0.2f, 0.8f, 0.3f);
inline const engine::Color RedBlock(0.9f, 0.2f, 0.2f);
inline const engine::Color BlueBlock(0.2f, 0.3f, 0.9f);

// A level image from rows, top row (the moves row) first: 'P' player (a move in the top row, an empty cell
// with a solution mark below it), 'E' empty, '1' red, '2' blue, '.' black (a hole).
inline std::shared_ptr<engine::Sprite> Image(const std::vector<std::string>& rowsTopFirst) {
    return test::TextImage(rowsTopFirst, test::LevelPalette());
}

// The configuration the tests play with: the lists and colours of a data asset built in code, and the
// sound and mesh that asset cannot be given in code.
class PlayConfig : public IQorConfig {
public:
    ScriptableQorConfig data;
    engine::AudioClip* selectSound = nullptr;
    engine::Mesh* defaultMesh = nullptr;

    const std::vector<engine::Color>& OccupationColors() const override { return data.OccupationColors(); }
    float FlipTime() const override { return data.FlipTime(); }
    const engine::AnimationCurve& FlipCurve() const override { return data.FlipCurve(); }
    const std::vector<engine::Sprite*>& LevelTextures() const override { return data.LevelTextures(); }
    const std::vector<engine::Sprite*>& BonusTextures() const override { return data.BonusTextures(); }
    const std::vector<engine::Sprite*>& ChallengeTextures() const override { return data.ChallengeTextures(); }
    const std::vector<engine::Color>& EnemyColors() const override { return data.EnemyColors(); }
    engine::Color PlayerColor() const override { return data.PlayerColor(); }
    engine::Color EmptyColor() const override { return data.EmptyColor(); }
    engine::AudioClip* FlipSound() const override { return nullptr; }
    engine::AudioClip* SelectSound() const override { return selectSound; }
    engine::AudioClip* FinishSound() const override { return nullptr; }
    const std::vector<engine::Sprite*>& LevelPreviewTextures() const override { return data.LevelPreviewTextures(); }
    const std::vector<engine::Sprite*>& BonusLevelPreviewTextures() const override {
        return data.BonusLevelPreviewTextures();
    }
    const std::vector<float>& StarRequiredCoverage() const override { return data.StarRequiredCoverage(); }
    engine::Mesh* DefaultMesh() const override { return defaultMesh; }
};

using test::SystemsRunner;

// A clean engine and contexts, the game's own cell prefab from the addressable catalog, the board camera
// with its physics raycaster, an event system, the default block skin, and the systems a board needs in
// the app's order: view creation, then the event systems, then the cleanup.
class PlayFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::FrameHost::Instance().SetStepSeconds(0.02);
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        engine::Screen::SetSize(360, 640);
        contexts = &Contexts::sharedInstance();

        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Game/Cell"}, {"name", "Cell"}, {"kind", "prefab"}},
              {{"address", "Game/LevelMesh"}, {"name", "LevelMesh"}, {"kind", "prefab"}}}},
        };
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        QorAssets::Register();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"Game", {{"CellRef", "Game/Cell"}, {"LevelMeshRef", "Game/LevelMesh"}}}});
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());

        config = std::make_shared<PlayConfig>();
        config->data.SetEnemyColors({Red, Blue});
        config->data.SetOccupationColors({PlayerBlock, RedBlock, BlueBlock});
        config->data.SetPlayerColor(Player);
        config->data.SetEmptyColor(Empty);
        config->data.SetFlipTime(0.3f);
        config->data.SetStarRequiredCoverage({0.6f, 0.8f, 0.95f});
        selectSound = engine::AudioClip::Create("select", 0.1f);
        config->selectSound = selectSound.get();
        contexts->config->ReplaceQorConfig(config.get());
        RandomService::Game = std::make_shared<RandomService>(7);

        engine::GameObject* cameraObject = engine::GameObject::Create("QorCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        contexts->game->ReplaceCamera(camera);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    void TearDown() override {
        EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty())
            << engine::Console::Captured(engine::LogChannel::Exception).front();
        if (root) root->TearDown();
        root.reset();
        RandomService::Game.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::FrameHost::Instance().Reset();
        engine::Console::SetEcho(true);
    }

    // Builds the systems (the skin feature initialises here) and then the board of `image`.
    void Start(const std::vector<std::string>& image) {
        root = std::make_shared<Feature>();
        root->Add(std::make_shared<Qor::SkinFeature>(*contexts));
        root->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        root->Add(std::make_shared<AppEventSystems>(*contexts));
        root->Add(std::make_shared<GameStateEventSystems>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
        engine::GameObject::Create("Systems")->AddComponent<SystemsRunner>().step = [this] {
            root->Execute();
            root->Cleanup();
        };
        config->data.SetLevelTextures({Image(image)});
        config->data.SetBonusTextures({Image(image)});
        provider = std::make_unique<CustomLevelProvider>(*contexts);
        provider->CreateLevel(0);
        Frame();
    }

    // A block skin of these colours, made selected (the fixture ships no skin catalogue).
    void SelectSkin(const std::string& id, std::vector<engine::Color> colours) {
        GameEntity* skin = contexts->game->GetEntityWithSkinId(id);
        if (skin == nullptr) {
            skin = contexts->game->CreateEntity();
            skin->AddSkinId(id);
        }
        auto record = std::make_shared<Qor::PlaceableSkinData>();
        record->Colors = std::move(colours);
        skin->ReplaceSkinData(record);
        GameEntity* selection = contexts->game->GetEntityWithSkinSelected("Placeable");
        if (selection == nullptr) selection = contexts->game->CreateEntity();
        selection->ReplaceSkinSelected("Placeable", id, "Manual");
    }

    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }
    // Runs frames of the fixture's step until `seconds` of game time have passed.
    static void Wait(float seconds) { Frame(static_cast<int>(seconds / 0.02f + 0.5f)); }

    GameEntity* Cell(int x, int y) const { return contexts->game->GetEntityWithQorGridCell({x, y}); }
    Qor::CellView* View(int x, int y) const {
        GameEntity* cell = Cell(x, y);
        return cell != nullptr && cell->hasView() ? dynamic_cast<Qor::CellView*>(cell->view().Value) : nullptr;
    }
    engine::Vector2 ScreenOf(int x, int y) const {
        const engine::Vector3 s = camera->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
        return {s.x, s.y};
    }
    // A click of the pointer at the cell's projected centre, handled in the next frame.
    void Tap(int x, int y) {
        const engine::Vector2 at = ScreenOf(x, y);
        engine::PointerInput::InjectDown(at);
        engine::PointerInput::InjectUp(at);
        Frame();
    }

    int Moves() const { return contexts->game->qorPlayerMoves().Value; }
    // Sound requests made so far (nothing plays or cleans them up here).
    int SoundRequests() const {
        int count = 0;
        for (AudioEntity* entity : contexts->audio->GetEntities())
            if (entity->hasAudio()) ++count;
        return count;
    }
    int Clicks() const {
        int count = 0;
        for (const std::string& line : engine::Console::Captured(engine::LogChannel::Log))
            if (line == "Click") ++count;
        return count;
    }

    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::shared_ptr<PlayConfig> config;
    std::shared_ptr<engine::AudioClip> selectSound;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Feature> root;
    std::unique_ptr<CustomLevelProvider> provider;
};

}  // namespace corvane::play_test
