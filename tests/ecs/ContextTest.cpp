/*
 * Checks the entity context as a whole: its text form, the order of its events, reset, entity
 * lists, and what may outlive it. The tests use the small model from TestModel.hpp and watch the
 * context through event handlers, groups, collectors and counts. Much of it turns on retaining: an
 * entity that is destroyed but still held by an owner stays counted until that owner releases it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

TEST(EcsContext, TextFormIsItsNameAndInfoIsChecked) {
    TestContext ctx;
    EXPECT_EQ(ctx.ToString(), "Test");
    EXPECT_EQ(ctx.totalComponents(), Lookup::TotalComponents);
    // Three components but two names: the mismatch is refused in the constructor, before an entity
    // can exist.
    EXPECT_THROW(ecs::Context<TestEntity>(3, 0, ecs::ContextInfo{"Bad", {"A", "B"}, {}}, ecs::SafeAERC::Factory(),
                                          [] { return std::make_unique<TestEntity>(); }),
                 ecs::ContextInfoException);
    // Without names, indices stand in for them.
    ecs::Context<TestEntity> plain(2, [] { return std::make_unique<TestEntity>(); });
    plain.CreateEntity()->AddPosition(0, 0);
    EXPECT_EQ(plain.GetEntities().front()->ToString(), "Entity_0(0)");
}

// The handlers run inside the calls. At creation the entity has no components yet; before
// destruction it is still enabled and holds its Name, so a listener can read it; afterwards it is
// disabled and empty.
TEST(EcsContext, EntityEventsComeInOrderAroundDestruction) {
    TestContext ctx;
    std::vector<std::string> log;
    ctx.OnEntityCreated.Add(
        [&](ecs::ContextBase& c, ecs::Entity& e) { log.push_back(c.ToString() + " created " + e.ToString()); });
    ctx.OnEntityWillBeDestroyed.Add([&](ecs::ContextBase&, ecs::Entity& e) {
        log.push_back("will destroy " + e.ToString() + (e.isEnabled() ? " enabled" : " disabled"));
    });
    ctx.OnEntityDestroyed.Add([&](ecs::ContextBase&, ecs::Entity& e) {
        log.push_back("destroyed " + e.ToString() + (e.isEnabled() ? " enabled" : " disabled"));
    });
    TestEntity* e = ctx.CreateEntity();
    e->AddName("n");
    e->Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"Test created Entity_0()", "will destroy Entity_0(Name) enabled",
                                             "destroyed Entity_0() disabled"}));
}

// Reset ends the entities but not the groups: a reference taken before it stays valid and picks up
// new members.
TEST(EcsContext, ResetDestroysEverythingRestartsCreationIndicesAndKeepsGroups) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    int owner = 0;
    TestEntity* kept = nullptr;
    for (int i = 0; i < 3; ++i) {
        TestEntity* e = ctx.CreateEntity();
        e->AddPosition(i, 0);
        if (i == 1) {
            kept = e;
            // The address of a local serves as a unique owner key.
            e->Retain(&owner);  // a listener entity held by its owner
        }
    }
    ctx.Reset();
    EXPECT_EQ(ctx.count(), 0);
    EXPECT_EQ(group.count(), 0);
    // The two unheld entities are let go. The held one stays in the retained count, so the pointer
    // is still good for the Release below.
    EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
    EXPECT_TRUE(ctx.GetEntities().empty());

    TestEntity* fresh = ctx.CreateEntity();
    EXPECT_EQ(fresh->creationIndex(), 0);
    fresh->AddPosition(5, 5);
    // The new entity joins the old group, and nothing from before the reset is left in it.
    EXPECT_EQ(group.GetEntities(), (std::vector<TestEntity*>{fresh}));
    kept->Release(&owner);
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);
}

TEST(EcsContext, EntitiesListInCreationOrderAndHasEntity) {
    TestContext ctx;
    TestEntity* a = ctx.CreateEntity();
    TestEntity* b = ctx.CreateEntity();
    TestEntity* c = ctx.CreateEntity();
    // Destroying the middle one shows that the remaining order is kept.
    b->Destroy();
    EXPECT_EQ(ctx.GetEntities(), (std::vector<TestEntity*>{a, c}));
    EXPECT_TRUE(ctx.HasEntity(a));
    EXPECT_FALSE(ctx.HasEntity(b));
    // Membership belongs to one context: an entity alive in another is not found here.
    TestContext other;
    EXPECT_FALSE(other.HasEntity(a));
}

TEST(EcsContext, CollectorsAndIndicesMayOutliveTheirContext) {
    // Held by pointer so that the test can end the context before the collector and the index.
    auto ctx = std::make_unique<TestContext>();
    auto collector = ctx->CreateCollector(M(Lookup::Name).Added());
    auto index = std::make_unique<ecs::EntityIndex<TestEntity, std::string>>(
        "Name", ctx->GetGroup(M(Lookup::Name)),
        [](TestEntity&, ecs::IComponent* c) { return static_cast<NameComponent*>(c)->Value; });
    ctx->CreateEntity()->AddName("n");
    // Both must hold the entity at this point, or the zeros after the reset would prove nothing.
    ASSERT_EQ(collector->count(), 1);
    ASSERT_EQ(index->GetEntities("n").Count(), 1u);
    ctx.reset();
    // The context let go of its entities: nothing that outlives it still holds one.
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(index->GetEntities("n").Count(), 0u);
    collector.reset();  // must not touch the freed context (the sanitizers would see it)
    index.reset();
}
