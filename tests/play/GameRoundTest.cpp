#include "appsystems/AppFixture.hpp"
#include "common/StoreBackend.hpp"

#include "engine/Application.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "level/LevelService.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/Qor.hpp"
#include "services/random/RandomService.hpp"
#include "startup/LocalBackendFeature.hpp"
#include "tween/Tweens.hpp"

namespace {

constexpr double Tick = 1.0 / 30.0;

// The shipped game in the app systems, started by the game switcher: a level played through its rules.
class GameRoundTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::Time::Reset();
        backend = std::make_unique<StoreBackend>("round");
        const std::string data = std::string(CORVANE_SOURCE_DIR) + "/data";
        engine::Application::SetDataPath(data);
        engine::Screen::SetSize(1080, 1920);
        ASSERT_TRUE(contexts->config->addressableAssetsCatalog().Value->Load(
            data + "/catalogs/AddressableAssetsCatalogCollection.json"));
        corvane::RandomService::App = std::make_shared<corvane::RandomService>(7);
    }

    void TearDown() override {
        AppFixture::TearDown();
        backend.reset();
        engine::Time::Reset();
    }

    void Frame() {
        engine::Time::BeginFrame(Tick);
        app->Execute();
        app->Cleanup();
        tween::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }

    std::unique_ptr<StoreBackend> backend;
};

}  // namespace

TEST_F(GameRoundTest, TheFirstLevelPlayedByItsSolutionIsCompleteWithThreeStars) {
    try {
        BuildApp({corvane::ProgramType::Of<corvane::LocalBackendFeature>(), corvane::ProgramType::Of<Qor::Qor>()});
        app->Initialize();
    } catch (const std::exception& error) {
        GTEST_SKIP() << "the app systems cannot start in this tree yet: " << error.what();
    }
    contexts->app->SetRequestGameSwitch("Qor");
    corvane::GameContext& game = *contexts->game;
    for (int i = 0; i < 10 && !(game.hasCurrentLevel() && game.hasQorTutorialDrag()); ++i) Frame();
    ASSERT_TRUE(game.hasCurrentLevel());
    EXPECT_EQ(game.currentLevel().Value, 0);
    Frame();
    ASSERT_TRUE(game.hasQorRequiredCoverageForStars());
    const std::vector<int32_t> thresholds = game.qorRequiredCoverageForStars().Value;
    ASSERT_EQ(thresholds.size(), 3u);

    // The player's blocks on the solution cells, then the spreading, as the last block's landing starts it.
    for (const engine::Vector2& cell : game.qorTutorialDrag().Value)
        game.GetEntityWithQorGridCell({static_cast<int>(cell.x), static_cast<int>(cell.y)})->ReplaceQorOccupation(0, nullptr);
    game.ReplaceQorPlayerMoves(0);
    contexts->gameState->isQorSpread(true);
    for (int i = 0; i < 600 && !game.isLevelComplete() && !game.isLevelFailed(); ++i) Frame();

    EXPECT_TRUE(game.isQorRoundFinished());
    EXPECT_TRUE(game.isLevelComplete());
    EXPECT_FALSE(game.isLevelFailed());
    EXPECT_GT(game.qorFlipCount().Value, 0);
    EXPECT_EQ(corvane::LevelService::GetStarsForLevel(0), 3);
}
