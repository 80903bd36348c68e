// Islands opening with the puzzle levels, the camera line, and the idle world scene's open and close.

#include "IdleWorldFixture.hpp"

#include "common/SystemsRunner.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/addressables/Addressables.hpp"
#include "ui/views/StavoView.hpp"
#include "engine/GameObject.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SceneManager.hpp"
#include "idle/IdleAssets.hpp"
#include "idle/IdleWorldSystems.hpp"
#include "idle_test_support.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/assets/RenderPipelineAsset.hpp"

namespace corvane::idle_test {
namespace {

TEST_F(IdleFixture, AnIslandOpensOnTheLevelItAsksFor) {
    Boot(true, 8);
    EXPECT_FALSE(Island(1)->isIdleIslandUnlocked());
    // Island 1 asks for 10 and opens with 9 completed, when level 10 is the next to play; with 8
    // it stayed shut.
    game().ReplaceCompletedLevels(9);
    Frame();
    EXPECT_TRUE(Island(1)->isIdleIslandUnlocked());
    // The lock on the island's buildings is lifted a frame after the island opens.
    Frame();
    EXPECT_FALSE(Building(1, 0, 0)->isIdleStructureLocked());
    // Coming soon never opens by levels.
    game().ReplaceCompletedLevels(1000);
    Frame();
    EXPECT_FALSE(Island(2)->isIdleIslandUnlocked());
    Frame();
    EXPECT_EQ(nlohmann::json::parse(Saved())["islandUnlocked"]["1"], 1);
}

TEST_F(IdleFixture, NothingOpensBeforeTheUserDataIsLoaded) {
    Boot(false, 20);
    EXPECT_FALSE(Island(0)->isIdleIslandUnlocked());
    EXPECT_FALSE(Island(1)->isIdleIslandUnlocked());
    contexts->app->isCloudSaveLoaded(true);
    Frame();
    EXPECT_FALSE(Island(1)->isIdleIslandUnlocked());
    // The load alone did not open island 1. Replacing the count with the same 20 still counts as a
    // change, and that makes the islands be checked again.
    game().ReplaceCompletedLevels(20);
    Frame();
    EXPECT_TRUE(Island(0)->isIdleIslandUnlocked());
    EXPECT_TRUE(Island(1)->isIdleIslandUnlocked());
}

TEST_F(IdleFixture, TheCameraLineFollowsTheBuildingsOfUnlockedIslands) {
    Boot(true, 0);
    EXPECT_FLOAT_EQ(game().idleIslandCameraLine().MinX, -5.0f);
    EXPECT_FLOAT_EQ(game().idleIslandCameraLine().MaxX, 7.5f);
    Building(0, 0, 0)->ReplacePosition3(engine::Vector3{0, 0, 0});
    Building(0, 0, 1)->ReplacePosition3(engine::Vector3{12, 0, 3});
    Building(0, 1, 0)->ReplacePosition3(engine::Vector3{30, 1, 0});
    Building(1, 0, 0)->ReplacePosition3(engine::Vector3{60, 0, 0});
    // The line runs from the lowest building x minus 5 to the highest plus 7.5: 0 - 5 = -5 and 30
    // + 7.5 = 37.5. The building at 60 is left out until island 1 opens, then 60 + 7.5 = 67.5.
    Frame();
    EXPECT_FLOAT_EQ(game().idleIslandCameraLine().MinX, -5.0f);
    EXPECT_FLOAT_EQ(game().idleIslandCameraLine().MaxX, 37.5f);
    game().ReplaceCompletedLevels(9);
    Frame();
    EXPECT_FLOAT_EQ(game().idleIslandCameraLine().MaxX, 67.5f);
}

// The world's scene, catalog and screens registered as the game does, frames run by the frame host.
class IdleWorldTest : public IdleWorldFixture {
protected:
    // Counts screen entities by the address of their catalog reference, so an equal reference
    // stored elsewhere would not match.
    int Screens() {
        int count = 0;
        for (GameEntity* e : game().GetGroup(GameMatcher::AssetReference()).GetEntities()) {
            const auto* ref = e->assetReference().Value;
            if (ref == &catalogs->Idle.IdleUiRef || ref == &catalogs->Idle.IdleBuildUiRef ||
                ref == &catalogs->Idle.IdleLevelUiRef)
                ++count;
        }
        return count;
    }
};

TEST_F(IdleWorldTest, OpenAndCloseRestoreEverything) {
    const engine::Scene before = engine::SceneManager::GetActiveScene();
    Request(true);
    Request(true);  // two requests in one frame act once
    Run(1);
    // Pause, screens and pipeline are in place after the first frame; the scene and what depends
    // on it are checked after two more.
    EXPECT_TRUE(contexts->gameState->isPause());
    EXPECT_EQ(Screens(), 3);
    ASSERT_NE(RenderPipelineAsset::Current(), nullptr);
    EXPECT_EQ(RenderPipelineAsset::Current()->name(), "Idle RenderPipelineAsset");
    Run(2);
    EXPECT_TRUE(game().isIdleWorld());
    EXPECT_FALSE(cameraObject->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), IdleOpenWorldSystem::SceneName);
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_TRUE(Island(0)->isIdleIslandLoaded());
    // The island's reference points into the catalog list at the island's own index.
    EXPECT_EQ(Island(0)->assetReference().Value, &catalogs->Idle.IslandsRefs[0]);
    // Opening again while open changes nothing: no second set of screens, the puzzle's pipeline is kept.
    Request(true);
    Run(1);
    EXPECT_EQ(Screens(), 3);

    Request(false);
    Run(3);
    EXPECT_FALSE(game().isIdleWorld());
    EXPECT_FALSE(game().hasIdleRevertProperties());
    EXPECT_FALSE(contexts->gameState->isPause());
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_TRUE(cameraObject->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), before);
    // This also guards the repeated open: had it recorded the current pipeline again, the idle one
    // would be restored here instead of the puzzle's.
    EXPECT_EQ(RenderPipelineAsset::Current(), &puzzlePipeline);
    EXPECT_FALSE(Island(0)->isIdleIslandLoaded());
    EXPECT_FALSE(Island(0)->hasAssetReference());

    // And once more: a second cycle behaves the same.
    Request(true);
    Run(3);
    EXPECT_TRUE(game().isIdleWorld());
    Request(false);
    Run(3);
    EXPECT_EQ(RenderPipelineAsset::Current(), &puzzlePipeline);
}

// With no earlier open there is nothing to restore, so the close must leave the puzzle's pipeline
// in place and must not leave the loading flag or the pause set.
TEST_F(IdleWorldTest, ACloseWhileTheSceneIsNotLoadedOnlyClosesTheScreens) {
    Request(false);
    Run(2);
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_FALSE(contexts->gameState->isPause());
    EXPECT_EQ(RenderPipelineAsset::Current(), &puzzlePipeline);
}

}  // namespace
}  // namespace corvane::idle_test
