/*
 * Checks the shared set of contexts and the entity indices attached to them. Plain indices map a
 * key to a set of entities and primary indices map it to one entity or null, and both follow
 * component changes by themselves. Composite keys fold island, area and building numbers into one
 * 32-bit integer, so several tests work out the folded values, their upper bounds and the
 * treatment of negative parts. The closing tests cover listener entities, which are created and
 * destroyed on behalf of an owner that retains them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelTestSupport.hpp"
#include "model/EntityIndices.hpp"
#include "model/ListenerContextExtension.hpp"

namespace corvane {
namespace {

class ContextsTest : public test::ModelTest {};

TEST_F(ContextsTest, AllContextsInOrderAndOneSharedInstance) {
    Contexts& c = contexts();
    EXPECT_EQ(&c, &Contexts::sharedInstance());
    std::vector<std::string> names;
    for (ecs::ContextBase* ctx : c.allContexts()) names.push_back(ctx->name());
    EXPECT_EQ(names, (std::vector<std::string>{"App", "Audio", "Config", "Game", "GameState", "Input"}));
    // Ties the position in the list to the member, so a swap of two contexts would show even if
    // the names stayed in order.
    EXPECT_EQ(c.allContexts()[3], c.game.get());
}

TEST_F(ContextsTest, ResettingTheSharedInstanceBuildsNewContextsWithAllIndices) {
    GameContext* before = contexts().game.get();
    // Leaves something behind in the old context, so that the count of 0 after the reset proves
    // the context is new and not just untouched.
    before->CreateEntity();
    Contexts::ResetSharedInstance();
    // The shared instance has to be fetched again after the reset. The pointer taken earlier
    // belongs to the replaced contexts and is not used from here on.
    Contexts& fresh = Contexts::sharedInstance();
    EXPECT_EQ(fresh.game->count(), 0);
    const char* gameIndices[] = {"AreaPrimaryEntityIndex",
                                 "BuildingEntityIndex",
                                 "BuildingPrimaryEntityIndex",
                                 "ChallengeLevel",
                                 "ChallengeLevelPrimaryEntityIndex",
                                 "DecorationEntityIndex",
                                 "DecorationPrimaryEntityIndex",
                                 "GameTag",
                                 "IdleArea",
                                 "IdleIsland",
                                 "IslandUpgradeEntityIndex",
                                 "IslandUpgradePrimaryEntityIndex",
                                 "ObjectPool",
                                 "SkinCost",
                                 "SkinId",
                                 "SkinPreviousSelected",
                                 "SkinSelected",
                                 "TargetFlyingParticles",
                                 "QorFinishSign",
                                 "QorGridCell",
                                 "UnseenThemes"};
    for (const char* name : gameIndices) EXPECT_TRUE(fresh.game->HasEntityIndex(name)) << name;
    for (const char* name : {"Game", "ModalStack", "Theme"}) EXPECT_TRUE(fresh.app->HasEntityIndex(name)) << name;
    // App entities carry no game tag, so this context has no index for it, while the other five
    // contexts do.
    EXPECT_FALSE(fresh.app->HasEntityIndex("GameTag"));
    // The casts give the braced list a single element type, which the range-for needs because the
    // contexts are of different classes.
    for (ecs::ContextBase* ctx :
         {static_cast<ecs::ContextBase*>(fresh.gameState.get()), static_cast<ecs::ContextBase*>(fresh.input.get()),
          static_cast<ecs::ContextBase*>(fresh.config.get()), static_cast<ecs::ContextBase*>(fresh.audio.get())}) {
        EXPECT_TRUE(ctx->HasEntityIndex("GameTag")) << ctx->name();
    }
    EXPECT_THROW((void)fresh.game->GetEntityIndex("Nope"), ecs::ContextEntityIndexDoesNotExistException);
}

TEST_F(ContextsTest, PlainAndPrimaryLookups) {
    // A key without entities gives an empty set from a plain index and null from a primary one;
    // neither lookup throws.
    EXPECT_TRUE(game().GetEntitiesWithGameTag("Qor").Empty());
    EXPECT_EQ(contexts().app->GetEntityWithGame("Qor"), nullptr);
    GameEntity* tagged = game().CreateEntity();
    tagged->AddGameTag("Qor");
    EXPECT_TRUE(game().GetEntitiesWithGameTag("Qor").Contains(tagged));
    EXPECT_TRUE(contexts().gameState->GetEntitiesWithGameTag("Qor").Empty());  // one overload per context

    GameEntity* cell = game().CreateEntity();
    cell->AddQorGridCell(engine::Vector2Int(2, 3));
    EXPECT_EQ(game().GetEntityWithQorGridCell(engine::Vector2Int(2, 3)), cell);
    // The coordinates are not interchangeable: (3, 2) is a different key from (2, 3).
    EXPECT_EQ(game().GetEntityWithQorGridCell(engine::Vector2Int(3, 2)), nullptr);
    // A primary index holds one entity per key, so adding a second entity at an occupied cell
    // throws.
    EXPECT_THROW(game().CreateEntity()->AddQorGridCell(engine::Vector2Int(2, 3)), ecs::EcsException);
    cell->ReplaceQorGridCell(engine::Vector2Int(4, 4));  // the index drops the previous key
    EXPECT_EQ(game().GetEntityWithQorGridCell(engine::Vector2Int(2, 3)), nullptr);
    EXPECT_EQ(game().GetEntityWithQorGridCell(engine::Vector2Int(4, 4)), cell);
}

TEST_F(ContextsTest, CompositeKeysFindAreasBuildingsAndChallenges) {
    GameEntity* a = game().CreateEntity();
    a->AddIdleArea(2, 3);
    GameEntity* b = game().CreateEntity();
    b->AddIdleArea(2, 4);
    GameEntity* c = game().CreateEntity();
    c->AddIdleArea(3, 3);
    EXPECT_EQ(game().GetEntityWithIdleArea(2, 3), a);
    EXPECT_EQ(game().GetEntityWithIdleArea(3, 3), c);
    // Looks up by island alone: a and b are on island 2 and c is on island 3, hence two.
    EXPECT_EQ(game().GetEntitiesWithIdleArea(2).Count(), 2u);
    // The island is shifted above the area: 2 * 65536 + 3 = 131075.
    EXPECT_EQ(AreaPrimaryEntityIndex::GetKey(2, 3), (2 << 16) + 3);
    // The level takes the place of the island and the difficulty that of the area, with Hard
    // counting as 1: 7 * 65536 + 1 = 458753.
    EXPECT_EQ(ChallengeLevelPrimaryEntityIndex::GetKey(7, ChallengeDifficulty::Hard), (7 << 16) + 1);

    GameEntity* building = game().CreateEntity();
    building->AddIdleBuilding(2, 3, 5);
    EXPECT_EQ(game().GetEntityWithIdleBuilding(2, 3, 5), building);
    EXPECT_TRUE(game().GetEntitiesWithIdleBuilding(2, 3).Contains(building));
    // Three parts share the integer, with ten bits each for area and building: 2097152 + 3072 + 5
    // = 2100229.
    EXPECT_EQ(BuildingPrimaryEntityIndex::GetKey(2, 3, 5), (2 << 20) + 3 * 1024 + 5);
    // The highest island still folds without overflow: computed unsigned, cast back.
    EXPECT_EQ(BuildingPrimaryEntityIndex::GetKey(2047, 0, 0), static_cast<int32_t>(2047u << 20));

    GameEntity* challenge = game().CreateEntity();
    challenge->AddChallengeLevel(7, ChallengeDifficulty::Hard);
    EXPECT_EQ(game().GetEntityWithChallengeLevel(7, ChallengeDifficulty::Hard), challenge);
    EXPECT_EQ(game().GetEntityWithChallengeLevel(7, ChallengeDifficulty::Normal), nullptr);
    challenge->isDestroyed(true);  // leaves the primary index at once, stays in the plain one until destroyed
    EXPECT_EQ(game().GetEntityWithChallengeLevel(7, ChallengeDifficulty::Hard), nullptr);
    EXPECT_TRUE(game().GetEntitiesWithChallengeLevel(7).Contains(challenge));
    challenge->Destroy();
    EXPECT_FALSE(game().GetEntitiesWithChallengeLevel(7).Contains(challenge));
}

#ifndef NDEBUG
// Compiled only without NDEBUG, because the bounds are enforced by a throw only in debug builds.
TEST_F(ContextsTest, FoldedKeysOutsideTheirBoundsAreRefusedInDebugBuilds) {
    EXPECT_THROW(AreaPrimaryEntityIndex::GetKey(0, 1024), ecs::EcsException);
    EXPECT_THROW(BuildingPrimaryEntityIndex::GetKey(2048, 0, 0), ecs::EcsException);
    // A building number of 1024 would need an eleventh bit and spill into the area, giving (0, 0,
    // 1024) the same key as (0, 1, 0).
    EXPECT_THROW(BuildingPrimaryEntityIndex::GetKey(0, 0, 1024), ecs::EcsException);
    // The largest accepted parts fill the key exactly: 2146435072 + 1047552 + 1023 = 2147483647,
    // the maximum of int32_t.
    EXPECT_NO_THROW(BuildingPrimaryEntityIndex::GetKey(2047, 1023, 1023));
}
#endif

// A part below zero is a lookup of nothing (the area before an island's first one), never an error, and
// never the key of a real structure elsewhere.
TEST_F(ContextsTest, KeysWithNegativePartsFindNothing) {
    GameEntity* last = game().CreateEntity();
    // Plain folding would give 1048576 - 1024 + 5 = 1047557 for (1, -1, 5), which equals 1023 *
    // 1024 + 5 for this building.
    last->AddIdleBuilding(0, 1023, 5);  // what island 1, area -1 would fold onto without care
    GameEntity* first = game().CreateEntity();
    // Occupies key 0, so a negative part that was treated as zero would wrongly find this
    // building.
    first->AddIdleBuilding(0, 0, 0);
    GameEntity* area = game().CreateEntity();
    area->AddIdleArea(0, 1023);
    struct Case {
        int island, area, building;
    };
    const Case cases[] = {{-1, -1, 0}, {1, -1, 5}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.island << "," << c.area << "," << c.building);
        EXPECT_NO_THROW(BuildingPrimaryEntityIndex::GetKey(c.island, c.area, c.building));
        EXPECT_EQ(game().GetEntityWithIdleBuilding(c.island, c.area, c.building), nullptr);
        EXPECT_EQ(game().GetEntityWithIdleDecoration(c.island, c.area, c.building), nullptr);
        // The case (0, 0, -1) is left out because its island and area are valid: the two-part
        // building lookup would rightly find the first building there.
        if (c.island < 0 || c.area < 0) {
            EXPECT_EQ(game().GetEntitiesWithIdleBuilding(c.island, c.area).Count(), 0u);
            EXPECT_EQ(game().GetEntityWithIdleArea(c.island, c.area), nullptr);
        }
    }
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

class ListenerEntityTest : public test::ModelTest {};

TEST_F(ListenerEntityTest, CreatedAndDestroyedByTheSameOwner) {
    // Only the address matters: it identifies the owner, and the same one has to be given on
    // creation and destruction.
    int owner = 0;
    GameEntity* e = ListenerContextExtension::CreateListenerEntity(game(), &owner);
    EXPECT_EQ(e->retainCount(), 2);  // the context and the owner
    EXPECT_EQ(game().count(), 1);
    ListenerContextExtension::DestroyListenerEntity(*e, &owner);
    EXPECT_EQ(game().count(), 0);

    // Already destroyed: only the owner's retain goes.
    AppEntity* a = ListenerContextExtension::CreateListenerEntity(*contexts().app, &owner);
    // The owner's retain is still outstanding after this, so the entity can be passed on to
    // DestroyListenerEntity.
    a->Destroy();
    EXPECT_NO_THROW(ListenerContextExtension::DestroyListenerEntity(*a, &owner));
    // A count of zero shows that the owner's retain was given back even though the entity had
    // already been destroyed.
    EXPECT_EQ(contexts().app->retainedEntitiesCount(), 0);
}

}  // namespace
}  // namespace corvane
