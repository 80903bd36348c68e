#include "appsystems/AppFixture.hpp"
#include "common/StoreBackend.hpp"
#include "engine/Application.hpp"
#include "engine/ObjectRegistry.hpp"
#include "engine/Screen.hpp"
#include "engine/world/Camera.hpp"
#include "level/ILevelProvider.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/Qor.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "puzzle/views/CellView.hpp"
#include "services/config/IQorConfig.hpp"
#include "services/random/RandomService.hpp"
#include "tween/TweenManager.hpp"
#include "startup/LocalBackendFeature.hpp"

namespace {

// The puzzle module started by the real game switcher inside the app systems, over the shipped data.
class GameSwitchTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        backend = std::make_unique<StoreBackend>("switch");
        const std::string data = std::string(CORVANE_SOURCE_DIR) + "/data";
        engine::Application::SetDataPath(data);
        engine::Screen::SetSize(1080, 1920);
        ASSERT_TRUE(engine::Addressables::LoadCatalog(data + "/addressables/catalog.json"));
        // The shipped catalogs, into the collection the Config context already holds (or a new one).
        if (!contexts->config->hasAddressableAssetsCatalog()) {
            if (!catalogs) catalogs = std::make_unique<corvane::AddressableAssetsCatalogCollection>();
            contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        }
        ASSERT_TRUE(contexts->config->addressableAssetsCatalog().Value->Load(
            data + "/catalogs/AddressableAssetsCatalogCollection.json"));
        corvane::RandomService::App = std::make_shared<corvane::RandomService>(7);
    }

    void Frame() {
        app->Execute();
        app->Cleanup();
    }

    std::unique_ptr<StoreBackend> backend;
};

}  // namespace

TEST_F(GameSwitchTest, TheSwitcherStartsThePuzzleWithItsFirstEntities) {
    ASSERT_NO_THROW({
        BuildApp({corvane::ProgramType::Of<corvane::LocalBackendFeature>(), corvane::ProgramType::Of<Qor::Qor>()});
        app->Initialize();
    });
    contexts->app->SetRequestGameSwitch("Qor");
    Frame();
    Frame();

    corvane::AppEntity* active = contexts->app->activeGameEntity();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->game().GameName, "Qor");
    // The only game's main menu is on screen: the game is ready and the splash screen may go.
    EXPECT_TRUE(contexts->app->isGameReady());
    EXPECT_EQ(contexts->config->qor()->LevelTextures().size(), 50u);
    ASSERT_TRUE(contexts->game->hasCamera());
    EXPECT_EQ(contexts->game->camera().Value->gameObject().name(), "Qor Camera");
    // The game's entities carry its tag.
    EXPECT_GT(contexts->game->GetEntitiesWithGameTag("Qor").Count(), 0u);
    int sound = 0;
    for (corvane::GameEntity* entity : contexts->game->GetGroup(corvane::GameMatcher::QorSound()).GetEntities()) {
        ++sound;
        EXPECT_TRUE(entity->hasGameTag());
    }
    EXPECT_EQ(sound, 1);

    // The view systems made the stand-in objects of the HUD, the board display and the sound entity.
    auto& catalog = *contexts->config->addressableAssetsCatalog().Value;
    for (const engine::AssetReference* reference :
         {&catalog.QorGameUi.QorGameUiRef, &catalog.Game.TryGridRef, &catalog.Game.SoundRef}) {
        int withView = 0;
        for (corvane::GameEntity* entity :
             contexts->game->GetGroup(corvane::GameMatcher::AssetReference()).GetEntities())
            if (entity->assetReference().Value == reference && entity->hasView()) ++withView;
        EXPECT_EQ(withView, 1) << reference->RuntimeKey();
    }

    // A board built through the game's provider gets its cell views in the next frame.
    corvane::ILevelBasedGame* game = dynamic_cast<corvane::ILevelBasedGame*>(active->game().Game);
    ASSERT_NE(game, nullptr);
    game->LevelProvider()->Initialize();
    game->LevelProvider()->CreateLevel(0);
    Frame();
    corvane::GameEntity* cell = contexts->game->GetEntityWithQorGridCell({0, 0});
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->hasView());
    EXPECT_NE(dynamic_cast<Qor::CellView*>(cell->view().Value), nullptr);
}

// Switching to the puzzle again and again leaves as many engine objects alive as the first start did: the
// views waiting in the old game's pools go with it.
TEST_F(GameSwitchTest, RepeatedSwitchesLeaveNoEngineObjectsBehind) {
    ASSERT_NO_THROW({
        BuildApp({corvane::ProgramType::Of<corvane::LocalBackendFeature>(), corvane::ProgramType::Of<Qor::Qor>()});
        app->Initialize();
    });
    auto& registry = engine::ObjectRegistry::Instance();
    auto switchAndSettle = [&] {
        contexts->app->SetRequestGameSwitch("Qor");
        for (int i = 0; i < 60; ++i) {
            Frame();
            // The old game's screens slide out before they go: this fixture has no frame host, so their
            // tweens are stepped here.
            tween::TweenManager::Instance().Update(1.0f / 60.0f, 1.0f / 60.0f);
            registry.RunDeferredDestroys();
        }
        return registry.objects().size();
    };
    const std::size_t first = switchAndSettle();
    // A view back in its pool, waiting for the next request, as the game's effects leave them.
    auto& catalog = *contexts->config->addressableAssetsCatalog().Value;
    corvane::GameEntity* effect = contexts->game->CreateEntity();
    effect->isPooled(true);
    effect->AddAssetReference(&catalog.Game.SoundRef, false);
    Frame();
    ASSERT_TRUE(effect->hasView());
    effect->isDestroyed(true);
    Frame();
    registry.RunDeferredDestroys();
    std::size_t pooled = 0;
    for (corvane::GameEntity* entity : contexts->game->GetGroup(corvane::GameMatcher::ObjectPool()).GetEntities())
        pooled += entity->objectPool().Value->Count();
    const std::size_t second = switchAndSettle();
    const std::size_t third = switchAndSettle();
    ASSERT_EQ(pooled, 1u);
    EXPECT_EQ(second, first) << pooled << " views were pooled before the second switch";
    EXPECT_EQ(third, first);
}
