#include <gtest/gtest.h>

#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

static_assert(ECS_OWNER_CHECKS == 0, "this program tests the framework counting references only");

namespace {

class ReadNames : public ecs::ReactiveSystem<TestEntity> {
    ECS_SYSTEM_NAME("Test.ReadNames")
public:
    explicit ReadNames(TestContext& ctx) : ReactiveSystem(ctx, M(Lookup::Name).Added()) {}
    std::vector<int> counts;  // the retain count of each entity seen, during the run
    std::vector<TestEntity*> seen;

protected:
    bool Filter(TestEntity& e) override { return e.HasComponent(Lookup::Name); }
    void Execute(std::vector<TestEntity*>& entities) override {
        for (TestEntity* e : entities) {
            counts.push_back(e->retainCount());
            seen.push_back(e);
        }
    }
};

}  // namespace

// Without owner sets the count alone decides when a destroyed entity object may be reused.
TEST(EcsCountingOnly, ADestroyedEntityWaitsForItsLastReleaseAndAReleaseOfNothingIsRefused) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    int owner = 0;
    e->Retain(&owner);
    EXPECT_EQ(e->retainCount(), 2);
    EXPECT_TRUE(e->IsRetainedBy(&owner));
    e->Destroy();
    EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
    EXPECT_NE(ctx.CreateEntity(), e);
    int released = 0;
    e->OnEntityReleased.Add([&](ecs::Entity&) { ++released; });
    e->Release(&owner);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(e->retainCount(), 0);
    EXPECT_FALSE(e->IsRetainedBy(&owner));
    EXPECT_THROW(e->Release(&owner), ecs::EntityIsNotRetainedByOwnerException);
    EXPECT_EQ(ctx.reusableEntitiesCount(), 1);
    EXPECT_EQ(ctx.CreateEntity(), e);
}

// A reactive run holds each entity once (handed on from the collector), lets go afterwards, and entities
// destroyed meanwhile come back for reuse once the run is over.
TEST(EcsCountingOnly, AReactiveRunHoldsEachEntityOnceAndReleasesItAfterwards) {
    TestContext ctx;
    ReadNames system(ctx);
    ecs::IExecuteSystem& run = system;
    TestEntity* a = ctx.CreateEntity();
    TestEntity* b = ctx.CreateEntity();
    a->AddName("a");
    b->AddName("b");
    b->ReplaceName("b2");  // gathered once
    EXPECT_EQ(b->retainCount(), 2);
    b->Destroy();  // still held by the collector
    run.Execute();
    EXPECT_EQ(system.seen, (std::vector<TestEntity*>{a}));  // b no longer has its name
    EXPECT_EQ(system.counts, (std::vector<int>{2}));        // the context and the run
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(b->retainCount(), 0);
    EXPECT_EQ(ctx.reusableEntitiesCount(), 1);
    for (int frame = 0; frame < 3; ++frame) {
        a->ReplaceName("a");
        run.Execute();
    }
    EXPECT_EQ(system.seen.size(), 4U);
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(ctx.CreateEntity(), b);
}
