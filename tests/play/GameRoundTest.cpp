#include "appsystems/AppFixture.hpp"
#include "common/StoreBackend.hpp"

#include <filesystem>
#include <functional>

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

    // Starts the shipped game, waits for its first level, puts the player's blocks on the solution cells and
    // starts the spreading, as the last block's landing does. `afterFrame` runs after every frame.
    void StartFirstLevelAndPlaySolution(const std::function<void()>& afterFrame = nullptr) {
        ASSERT_NO_THROW({
            BuildApp({corvane::ProgramType::Of<corvane::LocalBackendFeature>(), corvane::ProgramType::Of<Qor::Qor>()});
            app->Initialize();
        });
        contexts->app->SetRequestGameSwitch("Qor");
        corvane::GameContext& game = *contexts->game;
        for (int i = 0; i < 10 && !(game.hasCurrentLevel() && game.hasQorTutorialDrag()); ++i) Frame();
        ASSERT_TRUE(game.hasCurrentLevel());
        EXPECT_EQ(game.currentLevel().Value, 0);
        Frame();
        ASSERT_TRUE(game.hasQorRequiredCoverageForStars());
        thresholds = game.qorRequiredCoverageForStars().Value;

        for (const engine::Vector2& cell : game.qorTutorialDrag().Value)
            game.GetEntityWithQorGridCell({static_cast<int>(cell.x), static_cast<int>(cell.y)})
                ->ReplaceQorOccupation(0, nullptr);
        game.ReplaceQorPlayerMoves(0);
        contexts->gameState->isQorSpread(true);
        for (int i = 0; i < 600 && !game.isLevelComplete() && !game.isLevelFailed(); ++i) {
            Frame();
            if (afterFrame) afterFrame();
        }
        for (int i = 0; i < 5; ++i) {
            Frame();
            if (afterFrame) afterFrame();
        }
    }

    std::vector<int32_t> thresholds;
    std::unique_ptr<StoreBackend> backend;
};

}  // namespace

TEST_F(GameRoundTest, TheFirstLevelPlayedByItsSolutionIsCompleteWithThreeStars) {
    StartFirstLevelAndPlaySolution();
    corvane::GameContext& game = *contexts->game;
    EXPECT_EQ(thresholds.size(), 3u);
    EXPECT_TRUE(game.isQorRoundFinished());
    EXPECT_TRUE(game.isLevelComplete());
    EXPECT_FALSE(game.isLevelFailed());
    EXPECT_GT(game.qorFlipCount().Value, 0);
    EXPECT_EQ(corvane::LevelService::GetStarsForLevel(0), 3);
}

// Continuing after a win changes the progress, the level counters and the next level's record over two
// frames (the highest level follows the start one frame later); all of it reaches the file in one save, so
// a run that ends in between never keeps the new completed count with the old highest level.
TEST_F(GameRoundTest, ContinuingAfterAWinReachesTheFileInOneSave) {
    StartFirstLevelAndPlaySolution();
    ASSERT_TRUE(contexts->game->isLevelComplete());
    for (int i = 0; i < 5; ++i) Frame();

    const std::filesystem::path file = engine::PlayerPrefsStore::Instance().Path();
    const char* const keys[] = {"Qor.CompletedLevels", "Qor.HighestLevel", "Qor.TotalLevelStart",
                                "Qor.Level.TotalLevels", "Qor.Level.Normal.MetaData"};
    auto onDisk = [&] {
        engine::PlayerPrefsStore reader(file);
        std::vector<std::string> values;
        for (const char* key : keys)
            values.push_back(reader.HasKey(key) ? std::to_string(reader.GetInt(key)) + "/" + reader.GetString(key)
                                                : "-");
        return values;
    };
    std::vector<std::vector<std::string>> seen{onDisk()};
    corvane::LevelService::StartNextLevel();  // the continue button
    for (int i = 0; i < 6; ++i) {
        Frame();
        const auto values = onDisk();
        if (seen.back() != values) seen.push_back(values);
    }
    ASSERT_EQ(seen.size(), 2u) << ::testing::PrintToString(seen);  // one step from before to after
    EXPECT_EQ(seen.back()[0].substr(0, 2), "1/");
    EXPECT_EQ(seen.back()[1].substr(0, 2), "1/");
}
