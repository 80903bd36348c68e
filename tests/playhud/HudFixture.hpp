/*
 * Runs HUD views in a small stepped game, without the full application. SetUp builds the contexts,
 * catalogs, configuration and systems, and hangs the systems on an engine object, so they advance
 * only when a test steps frames. A test puts entities and components into the contexts, calls
 * Frame or Run, then reads back views, sound requests and the recorded environment calls. The
 * contexts receive plain pointers to objects that the fixture owns, so TearDown takes things apart
 * in a fixed order.
 */
#pragma once

#include "common/SystemsRunner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/systems/Feature.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/audio/AudioEntity.hpp"
#include "model/audio/AudioMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/hud/HudPrefabs.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"
#include "puzzle/skins/EnvironmentView.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"

namespace corvane::playhud_test {

// Every call the test environments receive, in order: "<id>:<call>".
inline std::vector<std::string>& EnvironmentCalls() {
    // A static inside an inline function gives one list to all the test sources. The background
    // view makes its own copies of an environment, so a shared list sees their calls without the
    // test holding the copies. SetUp empties it.
    static std::vector<std::string> calls;
    return calls;
}

// An environment that records what the background view asks of it.
class TestEnvironment : public engine::Cloneable<TestEnvironment, Qor::EnvironmentView> {
public:
    // Set on the template and carried over to its copies, so a recorded call names the skin it
    // came from.
    std::string id;
    engine::Bounds lastBounds;
    void AnimateEnvironment() override { EnvironmentCalls().push_back(id + ":Animate"); }
    void DestroyEnvironment() override { EnvironmentCalls().push_back(id + ":Destroy"); }
    void UpdateLevelBounds(const engine::Bounds& bounds) override {
        EnvironmentCalls().push_back(id + ":Bounds");
        lastBounds = bounds;
        // The base still does the real fitting, so tests can check the scale and position as well
        // as the call.
        EnvironmentView::UpdateLevelBounds(bounds);
    }
};

// The puzzle configuration with a finish sound.
class SoundConfig : public ScriptableQorConfig {
public:
    // The configuration keeps the clip alive; FinishSound hands out a plain pointer, which tests
    // compare with this one.
    std::shared_ptr<engine::AudioClip> finish = engine::AudioClip::Create("finish", 0.5f);
    engine::AudioClip* FinishSound() const override { return finish.get(); }
};

using test::SystemsRunner;

// A fresh engine and contexts per test, the game's HUD prefabs behind their catalog entries, and the systems
// that make views from asset references and deliver the events, run once per frame on a stepped clock.
class HudFixture : public ::testing::Test {
protected:
    // A derived fixture calls this first: game() dereferences contexts, which is null until then.
    void SetUp() override {
        // Also run in TearDown; repeating it here keeps static state left by tests outside this
        // fixture from leaking in.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        // Capture starts before anything is built, so an exception swallowed during set-up also
        // fails the check in TearDown.
        engine::Console::StartCapture();
        EnvironmentCalls().clear();
        contexts = &Contexts::sharedInstance();

        // The addresses here must match those given to catalogs->Read below: a reference such as
        // FinishSignRef finds its prefab through the string "Game/FinishSign".
        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Game/LevelMesh"}, {"name", "LevelMesh"}, {"kind", "prefab"}},
              {{"address", "Game/TryGrid"}, {"name", "TryGrid"}, {"kind", "prefab"}},
              {{"address", "Game/FinishSign"}, {"name", "FinishSign"}, {"kind", "prefab"}},
              {{"address", "QorGameUi/QorGameUi"}, {"name", "QorGameUi"}, {"kind", "prefab"}}}},
        };
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, "."));
        Qor::RegisterHudPrefabs();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"Game",
                                       {{"LevelMeshRef", "Game/LevelMesh"},
                                        {"TryGridRef", "Game/TryGrid"},
                                        {"FinishSignRef", "Game/FinishSign"}}},
                                      {"QorGameUi", {{"QorGameUiRef", "QorGameUi/QorGameUi"}}}});
        // The context gets a plain pointer, here and for the configuration below; the fixture's
        // members keep both objects alive.
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        config = std::make_shared<SoundConfig>();
        contexts->config->ReplaceQorConfig(config.get());
        engine::GameObject* sourceObject = engine::GameObject::Create("Game Audio");
        contexts->audio->SetGameAudioSource(&sourceObject->AddComponent<engine::AudioSource>());

        root = std::make_shared<Feature>();
        root->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        root->Add(std::make_shared<AppEventSystems>(*contexts));
        root->Add(std::make_shared<GameStateEventSystems>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
        // Execute and Cleanup run in the same frame, so an entity flagged isDestroyed is gone,
        // with its view, once Frame returns. The lambda reads root through this, so no frame may
        // be stepped after TearDown resets root.
        engine::GameObject::Create("Systems")->AddComponent<SystemsRunner>().step = [this] {
            root->Execute();
            root->Cleanup();
        };
    }

    // The exception check comes first, while the capture still holds the test's output. Its
    // front() is evaluated only when the check fails, so never on an empty list.
    void TearDown() override {
        // Engine callbacks swallow exceptions into the console: none may have happened.
        EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Exception).empty())
            << engine::Console::Captured(engine::LogChannel::Exception).front();
        // Tweens end before the objects they drive are destroyed.
        tween::Tweens::KillAll();
        root->TearDown();
        root.reset();
        // Views let their listener entities go when their objects go: before the contexts do.
        engine::FrameHost::Instance().Reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::Console::SetEcho(true);
    }

    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }
    // Runs frames of 1/60 s until `seconds` have passed.
    static void Run(float seconds) {
        // Rounds to the nearest whole frame: 0.26 s gives 16.1 and runs 16 frames, while 0.005 s
        // gives 0.8 and runs none.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        engine::FrameHost::Instance().StepFrames(frames);
    }

    GameContext& game() const { return *contexts->game; }

    // The entity gets the reference's address, so pass one that outlives it, such as a member of
    // catalogs->Game. The view appears only after a frame has run.
    GameEntity* Request(engine::AssetReference& reference) {
        GameEntity* entity = game().CreateEntity();
        entity->AddAssetReference(&reference, true);
        return entity;
    }
    template <class T>
    static T* ViewOf(GameEntity* entity) {
        // Null both when no view is linked yet and when the view is of another type.
        return entity->hasView() ? dynamic_cast<T*>(entity->view().Value) : nullptr;
    }

    // A board of width x height bounds (one more column and row of cells), every cell present.
    void Board(int width, int height) {
        // Both ends are included: 6 x 8 makes 7 x 9 = 63 cells. Cells from an earlier call stay,
        // so a test that builds several boards destroys the old ones first.
        for (int x = 0; x <= width; ++x)
            for (int y = 0; y <= height; ++y) game().CreateEntity()->AddQorGridCell(engine::Vector2Int(x, y));
        game().ReplaceLevelBounds(Bounds(width, height));
    }
    static engine::Bounds Bounds(float width, float height) {
        // Cell (0, 0) sits on the minimum corner: 4 x 6 gives centre (2, 3, 0) and maximum (4, 6,
        // 0). The outer cells therefore reach half a cell beyond the bounds.
        return engine::Bounds(engine::Vector3(width * 0.5f, height * 0.5f, 0.0f), engine::Vector3(width, height, 0.0f));
    }

    // A skin entity holding `record`, selected for its type when `selected`.
    template <class T>
    GameEntity* Skin(const std::string& id, std::shared_ptr<T> record, bool selected) {
        // Writes into the caller's record, which the entity shares. Unlike Select, this does not
        // clear an earlier selection of the same type.
        record->Id = id;
        GameEntity* entity = game().CreateEntity();
        entity->AddSkinId(id);
        entity->AddSkinData(record);
        if (selected) entity->AddSkinSelected(record->Type(), id, "Default");
        return entity;
    }
    // Moves the selection of the record's type to the skin entity.
    void Select(GameEntity* skin) {
        const std::string type = skin->skinData().Value->Type();
        // Removed before the new one is added, so one entity at a time holds the type; this also
        // lets the current skin be selected again.
        if (GameEntity* current = game().GetEntityWithSkinSelected(type)) current->RemoveSkinSelected();
        skin->AddSkinSelected(type, skin->skinId().Value, "Selector");
    }

    // Opens (or empties) the modal stack of a category.
    void ModalStack(ModalCategory category, int open) {
        auto list = std::make_shared<std::vector<GameEntity*>>();
        for (int i = 0; i < open; ++i) list->push_back(game().CreateEntity());
        // Reuses the category's entity if there is one, so the lookup by category stays unique.
        // With open = 0 the list is empty, not null.
        if (AppEntity* stack = contexts->app->GetEntityWithModalStack(category))
            stack->ReplaceModalStack(category, list);
        else
            contexts->app->CreateEntity()->AddModalStack(category, list);
    }

    std::vector<AudioEntity*> SoundRequests() const {
        // Finds requests, not playback: entities that carry an Audio component now.
        return contexts->audio->GetGroup(AudioMatcher::Audio()).GetEntities();
    }

    // Not owned; dangling once TearDown resets the shared instance.
    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::shared_ptr<SoundConfig> config;
    std::shared_ptr<Feature> root;
};

// Vectors compared within float tolerance.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    // The tolerance applies to each component separately, not to the distance between the points.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace corvane::playhud_test
