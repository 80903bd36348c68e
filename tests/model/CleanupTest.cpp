/*
 * Checks what the cleanup systems remove at the end of a frame: some strip a single flag from an
 * entity, others destroy the whole entity. Each test sets up entities by hand, runs the cleanup
 * once or more in place of a frame's end, and looks at what is left in the context.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"

namespace corvane {
namespace {

class CleanupTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        cleanup = std::make_unique<GameCleanupSystems>(contexts());
        cleanup->CommitChanges();
    }
    // Calls Cleanup through the interface; one call stands for the end of one frame.
    void RunCleanup() { static_cast<ecs::ICleanupSystem&>(*cleanup).Cleanup(); }
    std::unique_ptr<GameCleanupSystems> cleanup;
};

// The handler samples isEnabled at the moment the flag is removed, so it records whether the
// entity was still alive then, which the state after the cleanup could not show.
TEST_F(CleanupTest, RemoveClearsTheFlagBeforeTheLaterDestroy) {
    GameEntity* e = game().CreateEntity();
    e->doIdleAreaCollect(true);
    e->isDestroyed(true);
    bool sawCollectRemoved = false;
    game()
        .GetGroup(GameMatcher::IdleAreaCollect())
        .OnEntityRemoved.Add(
            [&](auto&, GameEntity& entity, int, ecs::IComponent*) { sawCollectRemoved = entity.isEnabled(); });
    RunCleanup();
    EXPECT_TRUE(sawCollectRemoved);  // cleared by system 1 while the entity was still alive
    EXPECT_EQ(game().count(), 0);    // then destroyed by system 8
}

// The entity carries two marks that each lead to its destruction; the handler must still run only
// once.
TEST_F(CleanupTest, EntityDestroyedOnceByTheFirstDestroySystem) {
    GameEntity* e = game().CreateEntity();
    e->isIdleOpenWorld(true);
    e->isDestroyed(true);
    int destroyed = 0;
    e->OnDestroyEntity.Add([&](ecs::Entity&) { ++destroyed; });
    RunCleanup();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(game().count(), 0);
}

// Contrasts the two kinds of cleanup: the particle request goes with its entity, while the keeper
// loses only its unlock flag and keeps its level. The final count of 1 is the keeper.
TEST_F(CleanupTest, OneFrameRequestLivesUntilTheEndOfTheFrame) {
    GameEntity* request = game().SetStartFlyingParticles(FlyingParticleType{}, engine::Vector2{}, 3);
    GameEntity* keeper = game().CreateEntity();
    keeper->isChallengeUnlock(true);
    keeper->AddCurrentLevel(1);
    EXPECT_TRUE(request->isEnabled());  // every system of the frame still sees it
    RunCleanup();
    EXPECT_FALSE(game().hasStartFlyingParticles());
    EXPECT_TRUE(keeper->isEnabled());
    EXPECT_FALSE(keeper->isChallengeUnlock());
    EXPECT_TRUE(keeper->hasCurrentLevel());
    game().SetStartFlyingParticles(FlyingParticleType{}, engine::Vector2{}, 4);  // next frame: a new request
    EXPECT_TRUE(game().hasStartFlyingParticles());
    RunCleanup();
    RunCleanup();  // empty groups change nothing
    EXPECT_EQ(game().count(), 1);
}

// The round request disappears with its entity, while the tagged entity, which carries no request,
// remains as the one counted.
TEST_F(CleanupTest, OtherContextsDestroyTheirRequests) {
    GameStateCleanupSystems gameState(contexts());
    gameState.CommitChanges();
    contexts().gameState->isStartRound(true);
    GameStateEntity* kept = contexts().gameState->CreateEntity();
    kept->AddGameTag("Qor");
    static_cast<ecs::ICleanupSystem&>(gameState).Cleanup();
    EXPECT_FALSE(contexts().gameState->isStartRound());
    EXPECT_EQ(contexts().gameState->count(), 1);
}

}  // namespace
}  // namespace corvane
