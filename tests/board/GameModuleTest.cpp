/*
 * Runs the whole Qor module against the data files in the source tree and checks its system tree,
 * its caching, the entities it creates at start and the closing of the main menu. The fixture sets
 * up what the module expects around it: a loaded catalog, a canvas, an App camera, a seeded App
 * random service and an entity marked as the active game. Tests that need a running game call
 * Activate, which builds the tree and takes it through commit, reactive activation, initialisation
 * and one execution, in that order.
 */
#include <algorithm>
#include <functional>

#include "BoardFixture.hpp"
#include "common/StoreBackend.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "engine/Application.hpp"
#include "engine/addressables/Addressables.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "puzzle/Qor.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "services/assets/RenderPipelineAsset.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "services/config/IGameConfig.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/config/ILightingConfig.hpp"
#include "services/config/IPhysicsConfig.hpp"
#include "services/random/RandomService.hpp"
#include "ui/CameraView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::board_test {

namespace {

// One line per system of the tree below `systems`, depth first, indented by two spaces per level.
void Walk(const Systems& systems, int depth, std::vector<std::string>& lines) {
    // A feature's own line is written before its children, so the list reads from top to bottom
    // like the tree itself.
    for (const auto& system : systems.AllSystems()) {
        lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + std::string(system->SystemName()));
        // The framework's level and idle features have their own tests; the game's tree is what is checked here.
        if (system->SystemName() == "LevelFeature" || system->SystemName() == "IdleFeature") continue;
        // The cast gives null for a plain system, which ends the descent there. The two features
        // skipped above therefore still appear in the list, but without children.
        if (const auto* nested = dynamic_cast<const Systems*>(system.get())) Walk(*nested, depth + 1, lines);
    }
}

class GameModuleTest : public BoardFixture {
protected:
    // The base runs first because it creates the contexts and the catalog object that the steps
    // below fill.
    void SetUp() override {
        BoardFixture::SetUp();
        backend = std::make_unique<StoreBackend>("module");
        const std::string data = std::string(CORVANE_SOURCE_DIR) + "/data";
        engine::Application::SetDataPath(data);
        ASSERT_TRUE(engine::Addressables::LoadCatalog(data + "/addressables/catalog.json"));
        // Loads the full catalog from disk into the object the config context already points to,
        // so the module finds the UI and sound references that the fixture's two entries lack.
        ASSERT_TRUE(catalogs->Load(data + "/catalogs/AddressableAssetsCatalogCollection.json"));
        // The module's own camera replaces the fixture's.
        contexts->game->RemoveCamera();

        engine::GameObject* canvasObject = engine::GameObject::Create("Game Canvas");
        canvasView = &canvasObject->AddComponent<StavoView>();
        GameEntity* canvas = contexts->game->CreateEntity();
        canvas->isGameCanvas(true);
        // The HUD, the bottom bar and the board display are expected to take this view as their
        // parent.
        canvas->AddView(canvasView);
        appCameraObject = engine::GameObject::Create("App Camera");
        contexts->app->SetAppCamera(&appCameraObject->AddComponent<engine::Camera>());
        // The fixed seed makes the first draw predictable; the initialisation test repeats it with
        // a service of its own.
        RandomService::App = std::make_shared<RandomService>(42);
        game = std::make_unique<Qor::Qor>();
        // The active game, as the game switcher marks it (the level keys are the active game's).
        AppEntity* active = contexts->app->CreateEntity();
        // The entity gets a plain pointer while the fixture keeps ownership, so the module has to
        // live as long as this entity is in use.
        active->AddGame("Qor", game.get());
        active->isActiveGame(true);
    }

    void TearDown() override {
        // The tree is released before the module that built it, and both before the base class
        // resets the shared contexts.
        tree.reset();
        game.reset();
        BoardFixture::TearDown();
    }

    // What the game switcher does when the game becomes active.
    void Activate() {
        tree = game->ViewBarrierSystems();
        tree->CommitChanges();
        // Reactive systems are switched on before Initialize, so that the Execute below can
        // respond to what initialisation has changed.
        tree->ActivateReactiveSystems();
        tree->Initialize();
        tree->Execute();
    }

    // Finds the entity that shows a given catalog entry, or null if there is none. A second match
    // is reported as a failure but does not stop the search, so the last match is returned.
    GameEntity* WithReference(const engine::AssetReference& reference) {
        GameEntity* found = nullptr;
        for (GameEntity* entity : contexts->game->GetGroup(GameMatcher::AssetReference()).GetEntities()) {
            // Compares addresses, not keys: the argument must be the catalog's own member, and a
            // copy with the same key would never match.
            if (entity->assetReference().Value == &reference) {
                EXPECT_EQ(found, nullptr) << "two entities for " << reference.RuntimeKey();
                found = entity;
            }
        }
        return found;
    }

    StavoView* canvasView = nullptr;
    engine::GameObject* appCameraObject = nullptr;
    std::unique_ptr<Qor::Qor> game;
    std::shared_ptr<Feature> tree;
    std::unique_ptr<StoreBackend> backend;
};

}  // namespace

TEST_F(GameModuleTest, TheFeatureTreeHasTheGamesOrder) {
    tree = game->ViewBarrierSystems();
    tree->CommitChanges();
    std::vector<std::string> lines;
    Walk(*tree, 0, lines);
    // Every wrapper puts its initialising system ahead of the feature it wraps, as with
    // InitializeCurrencyFeatureSystem before CurrencyFeature. The comparison is exact, so adding,
    // moving or renaming a system in the walked part of the tree means changing this list too.
    const std::vector<std::string> expected = {
        "InitializationFeature",
        "  InitializeGameSystem",
        "CameraFeature",
        "  InitializeCameraSystem",
        "Qor.CurrencyFeature",
        "  InitializeCurrencyFeatureSystem",
        "  CurrencyFeature",
        "    CurrencyUserDataMigrationSystem",
        "    InitializeFlyingCurrencySystem",
        "    CollectCurrencySystem",
        "Qor.LevelCurrencyFeature",
        "  InitializeLevelCurrencyFeatureSystem",
        "  LevelCurrencyFeature",
        "Qor.LevelFeature",
        "  InitializeLevelFeatureSystem",
        "  LevelFeature",
        "Qor.LightingFeature",
        "  InitializeLightingFeatureSystem",
        "  LightingFeature",
        "    ApplyLightingConfigSystem",
        "Qor.PhysicsFeature",
        "  InitializePhysicsFeatureSystem",
        "  PhysicsFeature",
        "    ApplyPhysicsConfigSystem",
        "Qor.SkinFeature",
        "  Qor.InitializeSkinFeatureSystem",
        "  SkinFeature",
        "    SkinInitializeSystem",
        "    SkinsUserDataMigrationSystem",
        "    SkinsUserDataLoadedSystem",
        "    SkinSeenUserDataSystem",
        "    SkinUnlockedUserDataSystem",
        "    SelectedSkinUserDataSystem",
        "    SkinUnlockableUserDataSystem",
        "    SkinTimeUnlockUserDataSystem",
        "    SkinProgressPreviousSkinUserDataSystem",
        "    SkinProgressCurrentSkinUserDataSystem",
        "    SkinProgressUserDataSystem",
        "    SkinLevelUnlockSystem",
        "    PreviousSelectedSkinUserDataSystem",
        "    SkinCostSystem",
        "    UnseenSkinsSystem",
        "    SkinTimeUnlockSystem",
        "    TrackSkinSelectedSystem",
        "    TrackSkinUnlockedSystem",
        "GameFeature",
        "  LoadUiDisplaySystem",
        "  InitSoundSystem",
        "  Qor.SpreadSystem",
        "  Qor.CheckCompleteSystem",
        "  SchedulePassiveNotificationSystem",
        "TutorialFeature",
        "  Qor.TutorialInitSystem",
        "  Qor.RemoveTutorialSystem",
        "StarsFeature",
        "  StarRequirementsSystem",
        "  StarsSystem",
        "Qor.IdleFeature",
        "  Qor.InitializeIdleFeatureSystem",
        "  IdleFeature",
        "Qor.ChallengeFeature",
        "  Qor.InitializeChallengeFeatureSystem",
        "  ChallengeFeature",
        "    LifeFeature",
        "      LifeUserDataLoadedSystem",
        "      LifeUserDataSystem",
        "      LifeEarnSystem",
        "      LifeTimerSystem",
        "      LifeReadyNotificationSystem",
        "      AppPauseSystem",
        "      AppPauseRemovedSystem",
        "    InitializeChallengeSystem",
        "    ChallengeUserDataMigrationSystem",
        "    ChallengeUserDataLoadedSystem",
        "    CurrentChallengeLevelMetaDataUserDataSystem",
        "    ChallengeRewardClaimedUserDataSystem",
        "    ChallengeStateUserDataSystem",
        "    HardChallengeStateUserDataSystem",
        "    ChallengeScoreUserDataSystem",
        "    ChallengeAvailableSystem",
        "    ChallengeUnlockSystem",
        "    StartChallengeSystem",
        "    ChallengeFailSystem",
        "    ChallengeCompleteSystem",
        "    GameUiChallengeBlockerSystem",
        "    ChallengeMovesFeature",
        "      ChallengeMovesStartSystem",
        "      ChallengeMovesSystem",
        "      ChallengeMovesEndSystem",
        "    SpreadSystem",
        "    Vandrel.CheckCompleteSystem",
        "ColorSelectorFeature",
        "  InitColorSelector",
    };
    EXPECT_EQ(lines, expected);
    // Execution follows the same order: the spreading runs before the win check.
    std::vector<std::string> executed;
    // Lists only the top level of the execution order, which is why GameFeature is opened
    // separately further down.
    for (auto* system : tree->ExecuteSystems()) executed.emplace_back(system->SystemName());
    EXPECT_EQ(executed, (std::vector<std::string>{"InitializationFeature", "CameraFeature", "Qor.CurrencyFeature",
                                                  "Qor.LevelCurrencyFeature", "Qor.LevelFeature", "Qor.LightingFeature",
                                                  "Qor.PhysicsFeature", "Qor.SkinFeature", "GameFeature",
                                                  "TutorialFeature", "StarsFeature", "Qor.IdleFeature",
                                                  "Qor.ChallengeFeature", "ColorSelectorFeature"}));
    std::vector<std::string> gameFeature;
    for (auto* system : tree->ExecuteSystems()) {
        if (system->SystemName() != "GameFeature") continue;
        auto* systems = dynamic_cast<corvane::Systems*>(system);
        // An assertion rather than an expectation, since the next line uses the pointer.
        ASSERT_NE(systems, nullptr);
        for (auto* inner : systems->ExecuteSystems()) gameFeature.emplace_back(inner->SystemName());
    }
    const auto spread = std::find(gameFeature.begin(), gameFeature.end(), "Qor.SpreadSystem");
    const auto check = std::find(gameFeature.begin(), gameFeature.end(), "Qor.CheckCompleteSystem");
    ASSERT_NE(spread, gameFeature.end()) << ::testing::PrintToString(gameFeature);
    // Both lookups must be confirmed before the positions are compared. If the check system were
    // absent, its iterator would be end(), and the comparison below would pass for any position of
    // the spread system.
    ASSERT_NE(check, gameFeature.end()) << ::testing::PrintToString(gameFeature);
    EXPECT_LT(spread, check);
}

TEST_F(GameModuleTest, TheModuleCachesItsTreeUntilResetAndItsProviderForever) {
    EXPECT_EQ(game->Name(), "Qor");
    EXPECT_EQ(game->AfterEventsBarrierSystems(), nullptr);
    // Holding this pointer keeps the first tree alive after Reset, so the new tree cannot be given
    // the same address and the inequality below is meaningful.
    const auto first = game->ViewBarrierSystems();
    EXPECT_EQ(game->ViewBarrierSystems(), first);
    corvane::ILevelProvider* provider = game->LevelProvider();
    EXPECT_NE(dynamic_cast<CustomLevelProvider*>(provider), nullptr);
    game->Reset();
    EXPECT_NE(game->ViewBarrierSystems(), first);
    // Reset drops the tree only, so a provider pointer obtained earlier stays usable.
    EXPECT_EQ(game->LevelProvider(), provider);
}

TEST_F(GameModuleTest, InitialisationLoadsTheConfigurationAndCreatesTheGamesFirstEntities) {
    // Repeats the first draw of the App service, which SetUp seeded with 42. A system that drew
    // from the App service before the Game service is seeded would shift the sequence and fail the
    // check below.
    const int seed = RandomService(42).Int();
    Activate();

    ConfigContext& config = *contexts->config;
    // The pointer is used on the next line, so a missing configuration has to stop the test here.
    ASSERT_NE(config.qor(), nullptr);
    EXPECT_EQ(config.qor()->LevelTextures().size(), 50u);
    EXPECT_NE(config.game(), nullptr);
    EXPECT_NE(config.game()->PooledAudioSource(), nullptr);
    EXPECT_EQ(config.challenge()->MaxLifeAmount(), 5);
    EXPECT_FLOAT_EQ(config.level()->WinParticlesDelay(), 0.3f);
    EXPECT_NE(config.lighting(), nullptr);
    EXPECT_FLOAT_EQ(config.physics()->Gravity3D().y, -9.81f);
    ASSERT_NE(RenderPipelineAsset::Current(), nullptr);
    EXPECT_EQ(RenderPipelineAsset::Current()->name(), "Qor RenderPipelineAsset");

    // The Game random service is a fresh one seeded with one draw of the App service.
    RandomService expected(seed);
    // Compares first draws, so it also requires that nothing has drawn from the Game service
    // during activation.
    EXPECT_EQ(RandomService::Game->Int(), expected.Int());

    // The board camera replaces the App camera.
    ASSERT_TRUE(contexts->game->hasCamera());
    engine::Camera* camera = contexts->game->camera().Value;
    EXPECT_EQ(camera->gameObject().name(), "Qor Camera");
    // The fixture's camera object has the same name but no CameraView, so this component is what
    // shows that the module's own camera is in place.
    EXPECT_NE(camera->gameObject().GetComponent<CameraView>(), nullptr);
    // The App camera object is switched off as a whole while the module's camera is active; the
    // end of the test checks the way back.
    EXPECT_FALSE(appCameraObject->activeSelf());

    // HUD, main menu, bottom bar, board display and the sound entity.
    GameEntity* hud = WithReference(catalogs->QorGameUi.QorGameUiRef);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->parent().Value, canvasView);
    EXPECT_TRUE(hud->isPooled());
    GameEntity* menu = WithReference(catalogs->MainMenu.QorMainMenuRef);
    ASSERT_NE(menu, nullptr);
    // Unlike the other entities checked here, the menu is opened as a modal, in the screen
    // category.
    EXPECT_EQ(menu->modalCategory().Value, ModalCategory::Screen);
    EXPECT_TRUE(menu->isPooled());
    GameEntity* bottom = WithReference(catalogs->QorLevel.QorBottomUiSkipHintRef);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->parent().Value, canvasView);
    GameEntity* display = WithReference(catalogs->Game.TryGridRef);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->parent().Value, canvasView);
    EXPECT_FALSE(display->assetReference().AutoRelease);
    GameEntity* sound = WithReference(catalogs->Game.SoundRef);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isQorSound());
    EXPECT_FALSE(sound->assetReference().AutoRelease);

    // A board straight through the provider, from the shipped first level.
    CustomLevelProvider& provider = static_cast<CustomLevelProvider&>(*game->LevelProvider());
    // Initialize publishes the level and challenge counts, so it has to run before they are read.
    provider.Initialize();
    EXPECT_EQ(contexts->game->levelCount().Value, 50);
    EXPECT_EQ(contexts->game->challengeCount().Value, 10);
    provider.CreateLevel(0);
    // The first shipped level has 25 cells and a budget of one move, so replacing its image means
    // updating both numbers.
    EXPECT_EQ(LiveCells(), 25);
    EXPECT_EQ(contexts->game->qorPlayerMoves().Value, 1);
    EXPECT_EQ(camera->fieldOfView(), 60.0f);

    // Leaving the game switches the App camera on again.
    tree->TearDown();
    EXPECT_TRUE(appCameraObject->activeSelf());
}

TEST_F(GameModuleTest, TheMainMenuClosesWhenThePauseEndsOrARoundStarts) {
    engine::GameObject* object = engine::GameObject::Create("QorMainMenu");
    // The same view is linked to two entities in turn. Closing shows as the destroyed flag on the
    // entity linked at that time.
    auto& menu = object->AddComponent<MainMenuView>();
    GameEntity* entity = contexts->game->CreateEntity();
    menu.Link(*contexts, *entity);
    GameStateEventSystems events(*contexts);
    events.CommitChanges();
    // The event systems have to be active before the pause flag changes, or the change would not
    // be collected for the Execute calls below.
    events.ActivateReactiveSystems();

    contexts->gameState->isPause(true);
    events.Execute();
    EXPECT_FALSE(entity->isDestroyed()) << "opened on pause";
    menu.Play();  // a paused game resumes instead of starting a round
    EXPECT_FALSE(contexts->gameState->isPause());
    EXPECT_FALSE(contexts->gameState->isStartRound());
    // Play has only cleared the pause flag so far. The menu learns of it when the event systems
    // run, and this is where its entity gets marked.
    events.Execute();
    EXPECT_TRUE(entity->isDestroyed()) << "the pause ended";

    GameEntity* next = contexts->game->CreateEntity();
    // The first entity is already marked as destroyed, so the second half needs a fresh one to
    // observe.
    menu.Link(*contexts, *next);
    // With the pause gone, the same call takes its other path and requests a round; the next
    // Execute then closes the menu for that reason.
    menu.Play();
    EXPECT_TRUE(contexts->gameState->isStartRound());
    events.Execute();
    EXPECT_TRUE(next->isDestroyed());
    events.DeactivateReactiveSystems();
}

}  // namespace corvane::board_test
