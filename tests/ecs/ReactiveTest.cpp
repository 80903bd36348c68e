#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

namespace {

std::vector<std::string> Names(const ecs::EntitySet<TestEntity>& set) {
    std::vector<std::string> out;
    for (TestEntity* e : set) out.push_back(e->HasComponent(Lookup::Name) ? e->name()->Value : "?");
    return out;
}

// A reactive system whose filter and body are given by the test.
class ProbeSystem : public ecs::ReactiveSystem<TestEntity> {
    ECS_SYSTEM_NAME("Test.ProbeSystem")
public:
    ProbeSystem(TestContext& ctx, std::initializer_list<ecs::TriggerOnEvent> triggers)
        : ReactiveSystem(ctx, triggers) {}

    std::function<bool(TestEntity&)> filter = [](TestEntity&) { return true; };
    std::function<void(std::vector<TestEntity*>&)> body = [](std::vector<TestEntity*>&) {};
    std::vector<std::vector<std::string>> runs;

protected:
    bool Filter(TestEntity& e) override { return filter(e); }
    void Execute(std::vector<TestEntity*>& entities) override {
        std::vector<std::string> names;
        for (auto* e : entities) names.push_back(e->HasComponent(Lookup::Name) ? e->name()->Value : "-");
        runs.push_back(names);
        body(entities);
    }
};

void RunSystem(ecs::IExecuteSystem& s) { s.Execute(); }

}  // namespace

TEST(EcsCollector, GathersFromConstructionOnceEachInOrderAndRetains) {
    TestContext ctx;
    TestEntity* early = ctx.CreateEntity();
    early->AddName("early");  // before the collector: not gathered
    auto collector = ctx.CreateCollector(M(Lookup::Name).Added());
    TestEntity* a = ctx.CreateEntity();
    TestEntity* b = ctx.CreateEntity();
    b->AddName("b");
    a->AddName("a");
    b->ReplaceName("b");  // a replacement counts as added; b already gathered
    early->ReplaceName("early");
    EXPECT_EQ(Names(collector->collectedEntities()), (std::vector<std::string>{"b", "a", "early"}));
    EXPECT_EQ(a->retainCount(), 2);  // context and collector

    collector->ClearCollectedEntities();
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(a->retainCount(), 1);

    collector->Deactivate();
    a->ReplaceName("a2");
    EXPECT_EQ(collector->count(), 0);
    collector->Activate();
    a->ReplaceName("a3");
    EXPECT_EQ(collector->count(), 1);
}

TEST(EcsCollector, RemovedCollectorsGatherReplacementsAndDestroyedEntities) {
    TestContext ctx;
    auto removed = ctx.CreateCollector(M(Lookup::Name).Removed());
    auto both = ctx.CreateCollector({M(Lookup::Name).AddedOrRemoved(), M(Lookup::Position).Added()});
    TestEntity* replaced = ctx.CreateEntity();
    replaced->AddName("replaced");
    TestEntity* gone = ctx.CreateEntity();
    gone->AddName("gone");
    TestEntity* moved = ctx.CreateEntity();
    moved->AddPosition(0, 0);
    replaced->ReplaceName("replaced");
    gone->Destroy();
    EXPECT_EQ(removed->count(), 2);
    EXPECT_TRUE(removed->collectedEntities().Contains(replaced));
    EXPECT_TRUE(removed->collectedEntities().Contains(gone));
    EXPECT_EQ(both->count(), 3);
    // The destroyed entity is retained by both collectors: not reused yet.
    EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
    EXPECT_NE(ctx.CreateEntity(), gone);
    removed->ClearCollectedEntities();
    both->ClearCollectedEntities();
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);
    EXPECT_EQ(ctx.CreateEntity(), gone);
}

// Taking into a list that already holds entities appends the kept ones after them, hands their references
// on and lets go of the refused ones; a throwing filter lets go of the rest and leaves the list as it was
// plus what was handed on before.
TEST(EcsCollector, TakingAppendsToAFilledListAndHandsReferencesOn) {
    TestContext ctx;
    auto collector = ctx.CreateCollector(M(Lookup::Name).Added());
    std::vector<TestEntity*> list;
    TestEntity* held = ctx.CreateEntity();
    held->Retain(&list);
    list.push_back(held);
    std::vector<TestEntity*> made;
    for (const char* n : {"a", "skip", "b"}) {
        made.push_back(ctx.CreateEntity());
        made.back()->AddName(n);
    }
    auto keep = [](TestEntity& e) { return e.name()->Value != "skip"; };
    collector->TakeCollectedEntities(list, &list, keep);
    EXPECT_EQ(list, (std::vector<TestEntity*>{held, made[0], made[2]}));
    EXPECT_EQ(collector->count(), 0);
    EXPECT_TRUE(made[0]->IsRetainedBy(&list));
    EXPECT_EQ(made[1]->retainCount(), 1);  // the context only

    for (std::size_t i = 1; i < list.size(); ++i) list[i]->Release(&list);
    list.resize(1);
    for (TestEntity* e : made) e->ReplaceName(e == made[1] ? "boom" : "c");
    auto throwing = [](TestEntity& e) {
        if (e.name()->Value == "boom") throw std::logic_error("bad filter");
        return true;
    };
    EXPECT_THROW(collector->TakeCollectedEntities(list, &list, throwing), std::logic_error);
    EXPECT_EQ(list, (std::vector<TestEntity*>{held, made[0]}));
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(made[1]->retainCount(), 1);
    EXPECT_EQ(made[2]->retainCount(), 1);
    for (TestEntity* e : list) e->Release(&list);
}

// What a collector hands on or lets go of is forgotten, so the same entities are gathered again: a few of many
// (each forgotten on its own) as well as all of them (forgotten at once), ids far apart included.
TEST(EcsCollector, ForgetsWhatItTookOrClearedAndGathersItAgain) {
    TestContext ctx;
    auto collector = ctx.CreateCollector(M(Lookup::Name).Added());
    std::vector<TestEntity*> all;
    for (int i = 0; i < 300; ++i) {
        all.push_back(ctx.CreateEntity());
        all.back()->AddName("n");
    }
    collector->ClearCollectedEntities();
    std::vector<TestEntity*> list;
    const std::vector<TestEntity*> few{all[299], all[3], all[130]};
    for (int round = 0; round < 2; ++round) {
        for (TestEntity* e : few) e->ReplaceName("again");
        collector->TakeCollectedEntities(list, &list, [](TestEntity&) { return true; });
        EXPECT_EQ(list, few);
        for (TestEntity* e : list) e->Release(&list);
        list.clear();
    }
    for (TestEntity* e : all) e->ReplaceName("all");
    EXPECT_EQ(collector->count(), 300);
    collector->ClearCollectedEntities();
    all[200]->ReplaceName("one");
    all[0]->ReplaceName("one");
    EXPECT_EQ(collector->GetCollectedEntities(list), (std::vector<TestEntity*>{all[200], all[0]}));
    EXPECT_EQ(all[200]->retainCount(), 2);
    EXPECT_EQ(all[5]->retainCount(), 1);
}

// A replacement reaches only the collectors whose group holds the entity, whatever the matcher's kind.
TEST(EcsCollector, ReplacementsGatherOnlyMembersOfTheGroup) {
    TestContext ctx;
    auto both = ctx.CreateCollector(ecs::Matcher::AllOf({Lookup::Name, Lookup::Position}).Added());
    auto withoutPosition = ctx.CreateCollector(M(Lookup::Name).NoneOf({Lookup::Position}).Added());
    auto any = ctx.CreateCollector(ecs::Matcher::AnyOf({Lookup::Name}).Added());
    TestEntity* nameOnly = ctx.CreateEntity();
    nameOnly->AddName("n");
    TestEntity* full = ctx.CreateEntity();
    full->AddName("f");
    full->AddPosition(0, 0);
    for (auto* c : {both.get(), withoutPosition.get(), any.get()}) c->ClearCollectedEntities();
    nameOnly->ReplaceName("n");
    full->ReplaceName("f");
    std::vector<TestEntity*> list;
    EXPECT_EQ(both->GetCollectedEntities(list), (std::vector<TestEntity*>{full}));
    EXPECT_EQ(withoutPosition->GetCollectedEntities(list), (std::vector<TestEntity*>{nameOnly}));
    EXPECT_EQ(any->GetCollectedEntities(list), (std::vector<TestEntity*>{nameOnly, full}));
}

// Replacements that raise no events only gather: into the collectors of the index's groups as they are at that
// moment, with collectors and groups coming and going between replacements.
TEST(EcsCollector, QuietReplacementsReachTheCollectorsOfTheMoment) {
    TestContext ctx;
    auto first = ctx.CreateCollector(M(Lookup::Position).Added());
    TestEntity* a = ctx.CreateEntity();
    a->AddPosition(0, 0);
    TestEntity* b = ctx.CreateEntity();
    b->AddPosition(0, 0);
    b->AddVelocity(1);
    first->ClearCollectedEntities();
    std::vector<TestEntity*> list;
    a->ReplacePosition(1, 0);
    b->ReplacePosition(1, 0);
    EXPECT_EQ(first->GetCollectedEntities(list), (std::vector<TestEntity*>{a, b}));

    auto second = ctx.CreateCollector(M(Lookup::Position).Added());  // the same group
    b->ReplacePosition(2, 0);
    a->ReplacePosition(2, 0);
    EXPECT_EQ(second->GetCollectedEntities(list), (std::vector<TestEntity*>{b, a}));
    first->Deactivate();
    second->ClearCollectedEntities();
    a->ReplacePosition(3, 0);
    EXPECT_EQ(first->count(), 0);
    EXPECT_EQ(second->GetCollectedEntities(list), (std::vector<TestEntity*>{a}));
    first->Activate();
    a->ReplacePosition(4, 0);
    EXPECT_EQ(first->GetCollectedEntities(list), (std::vector<TestEntity*>{a}));

    // A group of the index that holds only some of the entities: only its members reach its collector.
    auto both = ctx.CreateCollector(ecs::Matcher::AllOf({Lookup::Position, Lookup::Velocity}).Added());
    for (auto* c : {first.get(), second.get()}) c->ClearCollectedEntities();
    a->ReplacePosition(5, 0);
    b->ReplacePosition(5, 0);
    EXPECT_EQ(both->GetCollectedEntities(list), (std::vector<TestEntity*>{b}));
    EXPECT_EQ(second->GetCollectedEntities(list), (std::vector<TestEntity*>{a, b}));
    both.reset();
    second->ClearCollectedEntities();
    b->ReplacePosition(6, 0);
    EXPECT_EQ(second->GetCollectedEntities(list), (std::vector<TestEntity*>{b}));
    EXPECT_EQ(b->retainCount(), 3);  // the context, first, second
}

TEST(EcsReactive, FilterOnStillLacksItDropsReplacementsFromRemovedTriggers) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Position).Removed()});
    sys.filter = [](TestEntity& e) { return !e.hasPosition(); };
    TestEntity* replaced = ctx.CreateEntity();
    replaced->AddName("replaced");
    replaced->AddPosition(1, 1);
    TestEntity* removed = ctx.CreateEntity();
    removed->AddName("removed");
    removed->AddPosition(1, 1);

    replaced->ReplacePosition(2, 2);
    removed->RemovePosition();
    RunSystem(sys);
    EXPECT_EQ(sys.runs, (std::vector<std::vector<std::string>>{{"removed"}}));
    // Nothing left over: neither the filtered-out entity nor the executed one is gathered or retained.
    EXPECT_EQ(sys.collector().count(), 0);
    EXPECT_EQ(replaced->retainCount(), 1);
    EXPECT_EQ(removed->retainCount(), 1);
    RunSystem(sys);
    EXPECT_EQ(sys.runs.size(), 1u);  // nothing gathered, Execute(entities) not called
}

TEST(EcsReactive, ReleasesAndEmptiesWhenExecuteThrows) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Name).Added()});
    TestEntity* e = ctx.CreateEntity();
    e->AddName("e");
    sys.body = [&](std::vector<TestEntity*>& entities) {
        entities.front()->Destroy();
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(RunSystem(sys), std::runtime_error);
    EXPECT_EQ(sys.collector().count(), 0);
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);  // the destroyed entity was let go
    EXPECT_EQ(ctx.reusableEntitiesCount(), 1);

    // The system works normally afterwards.
    sys.body = [](std::vector<TestEntity*>&) {};
    TestEntity* f = ctx.CreateEntity();
    f->AddName("f");
    RunSystem(sys);
    EXPECT_EQ(sys.runs.back(), (std::vector<std::string>{"f"}));
}

TEST(EcsReactive, AThrowingFilterLetsGoOfEverythingGathered) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Name).Added()});
    std::vector<TestEntity*> entities;
    for (const char* n : {"a", "b", "c"}) {
        entities.push_back(ctx.CreateEntity());
        entities.back()->AddName(n);
    }
    int owner = 0;
    entities[0]->Retain(&owner);  // someone else's reference must survive
    entities[2]->Destroy();       // destroyed while gathered: waits aside
    sys.filter = [](TestEntity& e) {
        if (e.HasComponent(Lookup::Name) && e.name()->Value == "b") throw std::logic_error("bad filter");
        return true;
    };
    EXPECT_THROW(RunSystem(sys), std::logic_error);
    EXPECT_TRUE(sys.runs.empty());
    EXPECT_EQ(sys.collector().count(), 0);
    EXPECT_EQ(entities[0]->retainCount(), 2);  // the context and the test
    EXPECT_EQ(entities[1]->retainCount(), 1);
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);  // the destroyed one is free for reuse
    entities[0]->Release(&owner);
}

TEST(EcsReactive, EntitiesGatheredWhileFilteringWaitForTheNextRun) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Name).Added()});
    TestEntity* a = ctx.CreateEntity();
    a->AddName("a");
    TestEntity* late = nullptr;
    sys.filter = [&](TestEntity&) {
        if (late == nullptr) {
            late = ctx.CreateEntity();
            late->AddName("late");
        }
        return true;
    };
    RunSystem(sys);
    EXPECT_EQ(sys.runs, (std::vector<std::vector<std::string>>{{"a"}}));
    EXPECT_EQ(sys.collector().count(), 1);
    RunSystem(sys);
    EXPECT_EQ(sys.runs.back(), (std::vector<std::string>{"late"}));
}

TEST(EcsReactive, ReentrantRunsUseTheirOwnBuffers) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Name).Added()});
    TestEntity* a = ctx.CreateEntity();
    a->AddName("a");
    int depth = 0;
    sys.body = [&](std::vector<TestEntity*>& entities) {
        ++depth;
        if (depth == 1) {
            // Gather the same entity again and run the whole system from inside its own Execute.
            a->ReplaceName("a");
            TestEntity* b = ctx.CreateEntity();
            b->AddName("b");
            RunSystem(sys);
            EXPECT_EQ(entities.size(), 1u);  // the outer list is untouched by the inner run
            EXPECT_EQ(entities.front(), a);
        }
    };
    RunSystem(sys);
    EXPECT_EQ(sys.runs, (std::vector<std::vector<std::string>>{{"a"}, {"a", "b"}}));
    EXPECT_EQ(a->retainCount(), 1);
    EXPECT_EQ(sys.collector().count(), 0);
}

TEST(EcsReactive, ChangesDuringExecuteAreGatheredForTheNextRun) {
    TestContext ctx;
    ProbeSystem sys(ctx, {M(Lookup::Name).Added(), M(Lookup::Position).Added()});
    TestEntity* e = ctx.CreateEntity();
    e->AddName("e");
    int calls = 0;
    sys.body = [&](std::vector<TestEntity*>& entities) {
        if (++calls == 1) entities.front()->AddPosition(0, 0);
    };
    RunSystem(sys);
    EXPECT_EQ(sys.collector().count(), 1);
    RunSystem(sys);
    EXPECT_EQ(calls, 2);
    sys.Deactivate();
    e->ReplaceName("x");
    RunSystem(sys);
    EXPECT_EQ(calls, 2);
}
