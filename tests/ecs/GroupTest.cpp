#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

namespace {

std::vector<int> Xs(const std::vector<TestEntity*>& entities) {
    std::vector<int> out;
    for (auto* e : entities) out.push_back(e->position()->x);
    return out;
}

}  // namespace

TEST(EcsGroup, KeepsInsertionOrderAcrossRemovalsAndRejoins) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    std::vector<TestEntity*> all;
    for (int i = 0; i < 100; ++i) {
        all.push_back(ctx.CreateEntity());
        all.back()->AddPosition(i, 0);
    }
    // Remove most of them (enough to force compaction), then let one rejoin: it goes to the end.
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i) {
        if (i % 10 != 3) {
            all[static_cast<std::size_t>(i)]->RemovePosition();
        } else {
            expected.push_back(i);
        }
    }
    all[50]->AddPosition(50, 0);
    expected.push_back(50);
    std::vector<TestEntity*> buffer{all[0]};  // the buffer's old content is replaced
    EXPECT_EQ(Xs(group.GetEntities(buffer)), expected);
    EXPECT_EQ(Xs(group.GetEntities()), expected);
    EXPECT_EQ(group.count(), static_cast<int>(expected.size()));
    // Replacing a member's component keeps its place.
    all[3]->ReplacePosition(3, 9);
    EXPECT_EQ(Xs(group.GetEntities()), expected);
}

TEST(EcsGroup, SnapshotStaysWhileTheGroupChanges) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    for (int i = 0; i < 4; ++i) ctx.CreateEntity()->AddPosition(i, 0);
    int visited = 0;
    for (TestEntity* e : group.GetEntities()) {
        ++visited;
        e->Destroy();                           // leaves the group
        ctx.CreateEntity()->AddPosition(9, 9);  // joins the group
    }
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(Xs(group.GetEntities()), (std::vector<int>{9, 9, 9, 9}));
}

TEST(EcsGroup, SingleEntityIsNoneOneOrAnError) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Name));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    TestEntity* a = ctx.CreateEntity();
    a->AddName("a");
    EXPECT_EQ(group.GetSingleEntity(), a);
    ctx.CreateEntity()->AddName("b");
    try {
        group.GetSingleEntity();
        FAIL() << "two entities must be refused";
    } catch (const ecs::GroupSingleEntityException& ex) {
        EXPECT_EQ(ex.message(),
                  "Cannot get the single entity from Group(AllOf(Name))!\nGroup contains 2 entities:\n"
                  "Entity_0(Name)\nEntity_1(Name)");
    }
}

TEST(EcsGroup, EqualMatchersShareOneGroupAndGroupsFillFromExistingEntities) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(1, 1);
    e->AddVelocity(1);
    int created = 0;
    ctx.OnGroupCreated.Add([&](auto&, auto&) { ++created; });

    auto& g1 = ctx.GetGroup(ecs::Matcher::AllOf({Lookup::Velocity, Lookup::Position, Lookup::Position}));
    auto& g2 = ctx.GetGroup(ecs::Matcher::AllOf({M(Lookup::Position), M(Lookup::Velocity)}));
    EXPECT_EQ(&g1, &g2);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(g1.ContainsEntity(e));
    // Same indices under another kind of matcher are a different group.
    auto& any = ctx.GetGroup(ecs::Matcher::AnyOf({Lookup::Position, Lookup::Velocity}));
    EXPECT_NE(static_cast<void*>(&any), static_cast<void*>(&g1));
    EXPECT_EQ(created, 2);
}

TEST(EcsGroup, MatcherKindsDecideMembership) {
    TestContext ctx;
    const ecs::Matcher posNotFlag = M(Lookup::Position).NoneOf({Lookup::Flag});
    const ecs::Matcher nameOrVelocity = ecs::Matcher::AnyOf({Lookup::Name, Lookup::Velocity});
    auto& noneGroup = ctx.GetGroup(posNotFlag);
    auto& anyGroup = ctx.GetGroup(nameOrVelocity);

    struct Case {
        bool position, velocity, name, flag;
        bool inNone, inAny;
    };
    const Case cases[] = {
        {true, false, false, false, true, false}, {true, false, false, true, false, false},
        {false, true, false, false, false, true}, {false, false, true, true, false, true},
        {true, true, true, false, true, true},    {false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        TestEntity* e = ctx.CreateEntity();
        if (c.position) e->AddPosition(0, 0);
        if (c.velocity) e->AddVelocity(0);
        if (c.name) e->AddName("n");
        if (c.flag) e->setFlag(true);
        EXPECT_EQ(noneGroup.ContainsEntity(e), c.inNone) << e->ToString();
        EXPECT_EQ(anyGroup.ContainsEntity(e), c.inAny) << e->ToString();
        EXPECT_EQ(posNotFlag.Matches(*e), c.inNone);
    }
    // Setting the excluded flag makes an entity leave; clearing it makes it join again at the end.
    TestEntity* first = noneGroup.GetEntities().front();
    first->setFlag(true);
    EXPECT_FALSE(noneGroup.ContainsEntity(first));
    first->setFlag(false);
    EXPECT_EQ(noneGroup.GetEntities().back(), first);
}

TEST(EcsGroup, DestroyedEntityNeverJoinsANoneOfGroupWhileItsComponentsGo) {
    TestContext ctx;
    // Destroying removes components in index order: Flag (3) goes before Destroyed (4), so for a moment the
    // entity has Destroyed without Flag. A destroyed entity must not join (and raise events) then.
    auto& group = ctx.GetGroup(M(Lookup::Destroyed).NoneOf({Lookup::Flag}));
    int added = 0;
    group.OnEntityAdded.Add([&](auto&, TestEntity&, int, ecs::IComponent*) { ++added; });
    TestEntity* e = ctx.CreateEntity();
    e->setFlag(true);
    e->setDestroyed();
    EXPECT_EQ(added, 0);
    e->Destroy();  // Flag (3) is removed before Destroyed (4)
    EXPECT_EQ(added, 0);
    EXPECT_EQ(group.count(), 0);
}

TEST(EcsGroup, ReplacementRaisesRemovedAddedUpdatedEvenWithEqualValues) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    std::vector<std::string> log;
    group.OnEntityRemoved.Add([&](auto&, TestEntity&, int, ecs::IComponent* c) {
        log.push_back("removed " + std::to_string(static_cast<PositionComponent*>(c)->x));
    });
    group.OnEntityAdded.Add([&](auto&, TestEntity&, int, ecs::IComponent* c) {
        log.push_back("added " + std::to_string(static_cast<PositionComponent*>(c)->x));
    });
    group.OnEntityUpdated.Add([&](auto&, TestEntity&, int, ecs::IComponent* p, ecs::IComponent* n) {
        log.push_back("updated " + std::to_string(static_cast<PositionComponent*>(p)->x) + "->" +
                      std::to_string(static_cast<PositionComponent*>(n)->x));
    });
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(1, 0);
    e->ReplacePosition(1, 0);
    e->ReplacePosition(2, 0);
    e->ReplaceVelocity(5);  // another index: this group hears nothing
    EXPECT_EQ(log, (std::vector<std::string>{"added 1", "removed 1", "added 1", "updated 1->1", "removed 1", "added 2",
                                             "updated 1->2"}));
}

// A replacement raises the group's events exactly while something listens: handlers added, removed and
// cleared (also from inside a handler) and "removed" collectors coming and going.
TEST(EcsGroup, ReplacementEventsFollowListenersComingAndGoing) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    auto added = ctx.CreateCollector(M(Lookup::Position), ecs::GroupEvent::Added);
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(0, 0);
    int updates = 0;
    auto replace = [&] {
        added->ClearCollectedEntities();
        const int before = updates;
        e->ReplacePosition(e->position()->x + 1, 0);
        EXPECT_EQ(added->count(), 1);  // gathered either way
        return updates - before;
    };
    auto count = [&](auto&, TestEntity&, int, ecs::IComponent*, ecs::IComponent*) { ++updates; };

    EXPECT_EQ(replace(), 0);
    const auto token = group.OnEntityUpdated.Add(count);
    EXPECT_EQ(replace(), 1);
    group.OnEntityUpdated.Remove(token);
    EXPECT_EQ(replace(), 0);

    // Added from inside a handler: heard from the next replacement on; cleared from inside: silent after it.
    ecs::Signal<ecs::Group<TestEntity>&, TestEntity&, int, ecs::IComponent*>::Token adder = 0;
    adder = group.OnEntityAdded.Add([&](auto&, TestEntity&, int, ecs::IComponent*) {
        group.OnEntityAdded.Remove(adder);
        group.OnEntityUpdated.Add(count);
    });
    EXPECT_EQ(replace(), 1);
    EXPECT_EQ(replace(), 1);
    group.OnEntityRemoved.Add([&](auto&, TestEntity&, int, ecs::IComponent*) { group.OnEntityUpdated.Clear(); });
    EXPECT_EQ(replace(), 0);
    group.OnEntityRemoved.Clear();
    EXPECT_EQ(replace(), 0);

    // A "removed" collector hears replacements while it is active.
    auto removed = ctx.CreateCollector(M(Lookup::Position), ecs::GroupEvent::Removed);
    removed->ClearCollectedEntities();
    replace();
    EXPECT_EQ(removed->count(), 1);
    removed->Deactivate();
    group.OnEntityUpdated.Add(count);
    EXPECT_EQ(replace(), 1);
    EXPECT_EQ(removed->count(), 0);
}

TEST(EcsGroup, AllGroupsOfAChangeUpdateBeforeAnyGroupEventRuns) {
    TestContext ctx;
    auto& a = ctx.GetGroup(M(Lookup::Position));
    auto& b = ctx.GetGroup(ecs::Matcher::AllOf({Lookup::Position, Lookup::Velocity}));
    auto& notPos = ctx.GetGroup(M(Lookup::Velocity).NoneOf({Lookup::Position}));
    TestEntity* e = ctx.CreateEntity();
    e->AddVelocity(1);
    std::vector<bool> seenByA;
    a.OnEntityAdded.Add([&](auto&, TestEntity& en, int, ecs::IComponent*) {
        seenByA.push_back(b.ContainsEntity(&en));
        seenByA.push_back(notPos.ContainsEntity(&en));
    });
    e->AddPosition(0, 0);
    EXPECT_EQ(seenByA, (std::vector<bool>{true, false}));
}

namespace {

struct Visit {
    TestEntity* entity;
    const PositionComponent* position;
    const VelocityComponent* velocity;
    bool operator==(const Visit&) const = default;
};

std::vector<Visit> Walked(ecs::Group<TestEntity>& group) {
    std::vector<Visit> out;
    group.Each<const PositionComponent, const VelocityComponent>(
        Lookup::Position, Lookup::Velocity,
        [&out](TestEntity& e, const PositionComponent& p, const VelocityComponent& v) {
            out.push_back(Visit{&e, &p, &v});
        });
    return out;
}

// What the walk must yield: the snapshot's members with their instances read through the checked accessors.
std::vector<Visit> Expected(ecs::Group<TestEntity>& group) {
    std::vector<Visit> out;
    for (TestEntity* e : group.GetEntities()) {
        out.push_back(Visit{e, e->position(), e->GetComponent<VelocityComponent>(Lookup::Velocity)});
    }
    return out;
}

ecs::Matcher PositionAndVelocity() {
    ecs::Matcher m = ecs::Matcher::AllOf({Lookup::Velocity, Lookup::Position}).NoneOf({Lookup::Destroyed});
    m.SetComponentNames(Lookup::componentNames);
    return m;
}

}  // namespace

// Members joining in and out of id order, across slot blocks, leaving gaps, rejoining, being compacted away,
// reused as new entities and having components replaced: after each round the walk yields what the snapshot
// and the checked accessors see.
TEST(EcsGroupEach, YieldsTheMembersInOrderWithTheirCurrentComponents) {
    TestContext ctx;
    auto& group = ctx.GetGroup(PositionAndVelocity());
    EXPECT_TRUE(Walked(group).empty());
    std::vector<TestEntity*> entities;
    unsigned seed = 7;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int round = 0; round < 60; ++round) {
        for (int step = 0; step < 40; ++step) {
            const unsigned op = next(8);
            TestEntity* e = entities.empty() ? nullptr : entities[next(static_cast<unsigned>(entities.size()))];
            if (op <= 2 || e == nullptr) {
                TestEntity* made = ctx.CreateEntity();
                made->AddPosition(round, step);
                if (op != 0) made->AddVelocity(step);  // some never join
                entities.push_back(made);
            } else if (op == 3 && e->hasPosition()) {
                e->RemovePosition();
            } else if (op == 3) {
                e->AddPosition(round, -step);  // rejoins at the end when it has a velocity
            } else if (op == 4 && e->hasPosition()) {
                e->ReplacePosition(round, step);
            } else if (op == 5 && e->HasComponent(Lookup::Velocity)) {
                e->ReplaceVelocity(step);
            } else if (op == 6) {
                std::erase(entities, e);
                e->Destroy();  // its object comes back with the next CreateEntity
            } else if (!e->HasComponent(Lookup::Destroyed)) {
                e->setDestroyed();  // leaves by the none-of part
            }
        }
        // The first walk after changes reads the slots; the later ones of an unchanged group read the instances
        // of runs that lie side by side directly.
        for (int walk = 0; walk < 3; ++walk) ASSERT_EQ(Walked(group), Expected(group)) << "round " << round;
    }
    // Most members leave at once, so the rest move together.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (i % 5 != 0 && entities[i]->hasPosition()) entities[i]->RemovePosition();
    }
    ASSERT_EQ(Walked(group), Expected(group));
    // Emptied and filled again.
    for (TestEntity* e : entities) e->Destroy();
    EXPECT_TRUE(Walked(group).empty());
    TestEntity* again = ctx.CreateEntity();
    again->AddPosition(1, 1);
    again->AddVelocity(1);
    EXPECT_EQ(Walked(group), Expected(group));
    EXPECT_EQ(Walked(group).size(), 1u);
}

TEST(EcsGroupEach, ComponentsReplacedDuringTheWalkAreReadWhenTheirMemberIsReached) {
    TestContext ctx;
    auto& group = ctx.GetGroup(PositionAndVelocity());
    std::vector<TestEntity*> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(ctx.CreateEntity());
        members.back()->AddPosition(i, 0);
        members.back()->AddVelocity(i);
    }
    std::vector<int> seen;
    // The indices in another order than the matcher's, with mutable components.
    group.Each<VelocityComponent, PositionComponent>(Lookup::Velocity, Lookup::Position,
                                                     [&](TestEntity& e, VelocityComponent& v, PositionComponent& p) {
                                                         seen.push_back(p.x * 10 + v.dx);
                                                         if (&e == members[0]) members[1]->ReplacePosition(7, 0);
                                                         v.dx = 5;
                                                     });
    EXPECT_EQ(seen, (std::vector<int>{0, 71, 22}));
    for (TestEntity* e : members) EXPECT_EQ(e->GetComponent<VelocityComponent>(Lookup::Velocity)->dx, 5);

    // Again once unchanged walks read the members' instances directly (they lie side by side).
    TestContext other;
    auto& fresh = other.GetGroup(PositionAndVelocity());
    members.clear();
    for (int i = 0; i < 3; ++i) {
        members.push_back(other.CreateEntity());
        members.back()->AddPosition(i, 0);
        members.back()->AddVelocity(i);
    }
    for (int walk = 0; walk < 2; ++walk) Walked(fresh);
    seen.clear();
    fresh.Each<VelocityComponent, PositionComponent>(Lookup::Velocity, Lookup::Position,
                                                     [&](TestEntity& e, VelocityComponent& v, PositionComponent& p) {
                                                         seen.push_back(p.x * 10 + v.dx);
                                                         if (&e == members[0]) members[1]->ReplacePosition(7, 0);
                                                     });
    EXPECT_EQ(seen, (std::vector<int>{0, 71, 22}));
}

// Walks of an unchanged group read instances that lie side by side directly: a replacement in between, from the
// pool or with a new instance, is read all the same.
TEST(EcsGroupEach, ComponentsReplacedBetweenWalksAreRead) {
    TestContext ctx;
    auto& group = ctx.GetGroup(PositionAndVelocity());
    TestEntity* spare = ctx.CreateEntity();
    spare->AddPosition(0, 0);
    std::vector<TestEntity*> members;
    for (int i = 0; i < 4; ++i) {
        members.push_back(ctx.CreateEntity());
        members.back()->AddPosition(i, 0);
        members.back()->AddVelocity(i);
    }
    spare->RemovePosition();  // its instance waits in the pool
    for (int walk = 0; walk < 3; ++walk) ASSERT_EQ(Walked(group), Expected(group));
    members[1]->ReplacePosition(9, 0);
    EXPECT_EQ(Walked(group), Expected(group));
    for (int walk = 0; walk < 3; ++walk) ASSERT_EQ(Walked(group), Expected(group));
    members[2]->ReplaceVelocity(3);
    EXPECT_EQ(Walked(group), Expected(group));

    // A group over one index whose replacements otherwise only gather into its collector.
    TestContext other;
    auto& single = other.GetGroup(M(Lookup::Velocity));
    auto collector = other.CreateCollector(M(Lookup::Velocity).Added());
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 3; ++i) {
        entities.push_back(other.CreateEntity());
        entities.back()->AddVelocity(i);
    }
    auto velocities = [&single] {
        std::vector<const VelocityComponent*> out;
        single.Each<const VelocityComponent>(Lookup::Velocity,
                                             [&out](TestEntity&, const VelocityComponent& v) { out.push_back(&v); });
        return out;
    };
    for (int walk = 0; walk < 3; ++walk) velocities();
    collector->ClearCollectedEntities();
    entities[1]->ReplaceVelocity(4);
    EXPECT_EQ(velocities()[1], entities[1]->GetComponent<VelocityComponent>(Lookup::Velocity));
    EXPECT_EQ(collector->count(), 1);
}

TEST(EcsGroupEach, WalksOnlyAllOfIndicesAndChecksJoinsAndLeavesInDebugBuilds) {
    TestContext ctx;
    auto& group = ctx.GetGroup(ecs::Matcher::AllOf({Lookup::Position}).NoneOf({Lookup::Destroyed}));
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(1, 2);
    e->AddVelocity(3);
    auto noop = [](TestEntity&, FlagComponent&) {};
    EXPECT_THROW(group.Each<FlagComponent>(Lookup::Destroyed, noop), ecs::EcsException);  // none-of
    EXPECT_THROW(group.Each<FlagComponent>(Lookup::Velocity, noop), ecs::EcsException);   // not looked at
    int walked = 0;
    group.Each<PositionComponent>(Lookup::Position, [&walked](TestEntity&, PositionComponent& p) { walked += p.y; });
    EXPECT_EQ(walked, 2);
#ifdef NDEBUG
    GTEST_SKIP() << "joins and leaves during a walk are checked in debug builds only";
#else
    auto join = [&ctx](TestEntity&, PositionComponent&) {
        TestEntity* joining = ctx.CreateEntity();
        joining->AddPosition(0, 0);
    };
    EXPECT_THROW(group.Each<PositionComponent>(Lookup::Position, join), ecs::EcsException);
    auto leave = [](TestEntity& member, PositionComponent&) { member.setDestroyed(); };
    EXPECT_THROW(group.Each<PositionComponent>(Lookup::Position, leave), ecs::EcsException);
#endif
}
