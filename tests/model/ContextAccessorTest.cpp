/*
 * Checks the context-level accessors for components that at most one entity may carry. A table of
 * setters is run twice per entry to pin down the error texts. The value and flag tests then follow
 * one such entity from creation through replacement to destruction, watching the entity count to
 * see when the context makes or drops it. The final test puts the component on two entities and
 * shows that lookups then throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ModelTestSupport.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {
namespace {

class ContextAccessorTest : public test::ModelTest {};

// The set-twice error: message and hint, exactly.
struct SetTwiceCase {
    const char* component;
    // Taking the whole Contexts object lets one table cover setters of the game, config and
    // gameState contexts.
    std::function<void(Contexts&)> set;
    std::string message;
    std::string hint;
};

TEST_F(ContextAccessorTest, SetTwiceRaisesTheExactTexts) {
    const SetTwiceCase cases[] = {
        {"Camera", [](Contexts& c) { c.game->SetCamera(nullptr); },
         "Could not set Camera!\nGame already has an entity with CameraComponent!",
         "You should check if the context already has a cameraEntity before setting it or use context.ReplaceCamera()."},
        {"QorPlayerMoves", [](Contexts& c) { c.game->SetQorPlayerMoves(1); },
         "Could not set QorPlayerMoves!\nGame already has an entity with Qor.PlayerMovesComponent!",
         "You should check if the context already has a qorPlayerMovesEntity before setting it or use "
         "context.ReplaceQorPlayerMoves()."},
        {"QorBonusLevelIndex", [](Contexts& c) { c.game->SetQorBonusLevelIndex(1); },
         "Could not set QorBonusLevelIndex!\nGame already has an entity with Qor.BonusLevelIndex!",
         "You should check if the context already has a qorBonusLevelIndexEntity before setting it or use "
         "context.ReplaceQorBonusLevelIndex()."},
        {"CurrentLevelMetaData", [](Contexts& c) { c.game->SetCurrentLevelMetaData(1, "normal", nullptr); },
         "Could not set CurrentLevelMetaData!\nGame already has an entity with CurrentLevelMetaData!",
         "You should check if the context already has a currentLevelMetaDataEntity before setting it or use "
         "context.ReplaceCurrentLevelMetaData()."},
        {"ColorSelected", [](Contexts& c) { c.game->SetColorSelected(1); },
         "Could not set ColorSelected!\nGame already has an entity with ColorSelectedComponent!",
         "You should check if the context already has a colorSelectedEntity before setting it or use "
         "context.ReplaceColorSelected()."},
        {"AppConfig", [](Contexts& c) { c.config->SetAppConfig(nullptr); },
         "Could not set AppConfig!\nConfig already has an entity with AppConfigComponent!",
         "You should check if the context already has a appConfigEntity before setting it or use "
         "context.ReplaceAppConfig()."},
        {"Score", [](Contexts& c) { c.gameState->SetScore(0); },
         "Could not set Score!\nGameState already has an entity with ScoreComponent!",
         "You should check if the context already has a scoreEntity before setting it or use context.ReplaceScore()."},
    };
    // The entries share one set of contexts without disturbing each other, because each sets a
    // different component and so its first call always finds that component absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The first call sits outside the try block: it has to succeed, and an exception here
        // would be a genuine test failure.
        c.set(contexts());
        try {
            c.set(contexts());
            // Reached only when the second set returns normally, so a missing exception cannot
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const ecs::EcsException& ex) {
            EXPECT_EQ(ex.message(), c.message);
            EXPECT_EQ(ex.hint(), c.hint);
            EXPECT_EQ(std::string(ex.what()), c.message + "\n" + c.hint);
        }
    }
}

TEST_F(ContextAccessorTest, UniqueValueMembers) {
    GameContext& g = game();
    EXPECT_EQ(g.currentLevelEntity(), nullptr);
    EXPECT_FALSE(g.hasCurrentLevel());
    EXPECT_THROW((void)g.currentLevel(), ecs::EcsException);  // never a null dereference
    EXPECT_THROW(g.RemoveCurrentLevel(), ecs::EcsException);

    g.ReplaceCurrentLevel(4);  // creates the entity
    GameEntity* e = g.currentLevelEntity();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(g.currentLevel().Value, 4);
    // Replacing an existing value keeps the entity: the pointer taken after the first replacement
    // still matches, while the value goes from 4 to 6.
    g.ReplaceCurrentLevel(6);
    EXPECT_EQ(g.currentLevelEntity(), e);
    EXPECT_EQ(g.currentLevel().Value, 6);

    try {
        // Unlike Replace, Set refuses when the component is already there. The check after the
        // block shows that the failed call did not write 9 over the 6.
        g.SetCurrentLevel(9);
        ADD_FAILURE();
    } catch (const ecs::EcsException&) {
    }
    EXPECT_EQ(g.currentLevel().Value, 6);  // unchanged

    e->isModal(true);
    // The test holds its own reference across the removal so that e can still be queried once the
    // context has destroyed it. The matching Release must come after the last use of e.
    e->Retain(this);
    g.RemoveCurrentLevel();  // destroys the whole entity
    EXPECT_FALSE(e->isEnabled());
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(g.count(), 0);
    e->Release(this);

    // A null camera is a legal stored value: the entity exists and is found even though the
    // component holds a null pointer.
    GameEntity* set = g.SetCamera(nullptr);
    EXPECT_EQ(g.cameraEntity(), set);
}

TEST_F(ContextAccessorTest, UniqueFlagMembers) {
    GameContext& g = game();
    // Clearing a flag that no entity carries must not create an entity just to hold the false.
    g.isGameCanvas(false);
    EXPECT_EQ(g.count(), 0);
    g.isGameCanvas(true);
    // Setting the flag again reuses the existing carrier, so the count is 1 and not 2.
    g.isGameCanvas(true);
    EXPECT_EQ(g.count(), 1);
    GameEntity* e = g.gameCanvasEntity();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isGameCanvas());
    e->AddCurrentLevel(1);
    g.isGameCanvas(false);  // destroys the entity with everything else on it
    EXPECT_EQ(g.count(), 0);
    EXPECT_FALSE(g.hasCurrentLevel());
}

TEST_F(ContextAccessorTest, TwoCarriersOfAUniqueComponentFailWithTheSingleEntityError) {
    game().SetStartLevel(1);
    game().CreateEntity()->AddStartLevel(2);  // allowed: only SetN checks
    // With two carriers there is no single entity to return. Even the has-query throws instead of
    // answering true, so it cannot be used to test for this state.
    EXPECT_THROW((void)game().startLevelEntity(), ecs::GroupSingleEntityException);
    EXPECT_THROW((void)game().hasStartLevel(), ecs::GroupSingleEntityException);
}

}  // namespace
}  // namespace corvane
