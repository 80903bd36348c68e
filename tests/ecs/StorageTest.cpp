#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestModel.hpp"
#include "ecs/OwnerList.hpp"

using namespace ecstest;

// The owner list keeps its first owners inline and the rest aside; a null owner is a valid owner too.
// Each step is checked against a plain list of the expected owners.
TEST(EcsOwnerList, AddRemoveReplaceAgreeWithAPlainListAcrossInlineAndOverflowPlaces) {
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    const void* owners[] = {&a, nullptr, &b, &c, &d, &e};
    ecs::OwnerList list;
    std::vector<const void*> expected;
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
        for (const void* o : owners) {
            bool held = false;
            for (const void* x : expected) held = held || x == o;
            EXPECT_EQ(list.Contains(o), held);
        }
    };
    for (const void* o : owners) {
        ASSERT_TRUE(list.Add(o));
        expected.push_back(o);
        EXPECT_FALSE(list.Add(o));
        check("add");
    }
    // Remove from the inline places while others wait aside, then the null owner, then the overflow.
    struct Step {
        const void* owner;
        const char* name;
    };
    const Step removals[] = {{&a, "first inline"}, {&c, "overflow"}, {nullptr, "null"}, {&b, "inline"}};
    for (const Step& s : removals) {
        ASSERT_TRUE(list.Remove(s.owner)) << s.name;
        EXPECT_FALSE(list.Remove(s.owner)) << s.name;
        std::erase(expected, s.owner);
        check(s.name);
    }
    // Hand a place over, also to and from the null owner.
    EXPECT_TRUE(list.Replace(&d, nullptr));
    std::erase(expected, &d);
    expected.push_back(nullptr);
    check("replace to null");
    EXPECT_FALSE(list.Replace(&a, &b));       // `from` holds none
    EXPECT_FALSE(list.Replace(nullptr, &e));  // `to` already holds one
    EXPECT_TRUE(list.Replace(nullptr, &a));
    std::erase(expected, nullptr);
    expected.push_back(&a);
    check("replace from null");
    for (const void* o : std::vector<const void*>(expected)) {
        ASSERT_TRUE(list.Remove(o));
        std::erase(expected, o);
        check("drain");
    }
    // Empty again: the inline places are free for new owners.
    EXPECT_TRUE(list.Add(&c));
    EXPECT_TRUE(list.Contains(&c));
    EXPECT_FALSE(list.Contains(&a));
    EXPECT_EQ(list.Count(), 1);
}

// Entities share the context's slot storage with their neighbours: changes on one entity never show on
// another, across storage blocks and after reuse of destroyed entity objects.
TEST(EcsEntityStorage, ManyEntitiesKeepTheirOwnComponentsAcrossBlocksAndReuse) {
    TestContext ctx;
    constexpr int kCount = 300;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < kCount; ++i) {
        TestEntity* e = ctx.CreateEntity();
        if (i % 2 == 0) e->AddPosition(i, -i);
        if (i % 3 == 0) e->AddVelocity(i);
        if (i % 5 == 0) e->setFlag(true);
        entities.push_back(e);
    }
    auto expectShape = [&](int i, TestEntity* e) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e->hasPosition(), i % 2 == 0);
        EXPECT_EQ(e->HasComponent(Lookup::Velocity), i % 3 == 0);
        EXPECT_EQ(e->isFlag(), i % 5 == 0);
        EXPECT_FALSE(e->HasComponent(Lookup::Name));
        int expectedCount = (i % 2 == 0) + (i % 3 == 0) + (i % 5 == 0);
        EXPECT_EQ(e->componentCount(), expectedCount);
        EXPECT_EQ(static_cast<int>(e->GetComponentIndices().size()), expectedCount);
        if (i % 2 == 0) {
            EXPECT_EQ(e->position()->x, i);
        }
    };
    for (int i = 0; i < kCount; ++i) expectShape(i, entities[static_cast<std::size_t>(i)]);

    // Replace on every position holder, destroy every seventh entity, and reuse the freed objects.
    for (int i = 0; i < kCount; i += 2) entities[static_cast<std::size_t>(i)]->ReplacePosition(i, 1);
    for (int i = 0; i < kCount; i += 7) entities[static_cast<std::size_t>(i)]->Destroy();
    std::vector<TestEntity*> reused;
    for (int i = 0; i < kCount; i += 7) {
        TestEntity* e = ctx.CreateEntity();
        EXPECT_EQ(e->componentCount(), 0);
        EXPECT_FALSE(e->hasPosition());
        e->AddName("n");
        reused.push_back(e);
    }
    for (int i = 0; i < kCount; ++i) {
        if (i % 7 == 0) continue;
        TestEntity* e = entities[static_cast<std::size_t>(i)];
        expectShape(i, e);
        if (i % 2 == 0) {
            EXPECT_EQ(e->position()->y, 1);
        }
    }
    for (TestEntity* e : reused) {
        EXPECT_EQ(e->componentCount(), 1);
        EXPECT_EQ(e->name()->Value, "n");
        EXPECT_EQ(e->ToString().find("Position"), std::string::npos);
    }
}

namespace {

// An entity whose constructor counts the live objects and can be told to fail.
class CountedEntity : public TestEntity {
public:
    static inline int live = 0;
    static inline bool failNext = false;
    CountedEntity() {
        if (failNext) {
            failNext = false;
            throw std::runtime_error("no entity");
        }
        ++live;
    }
    ~CountedEntity() override { --live; }
};

}  // namespace

// Entity objects a context makes sit in its own storage and are destroyed in place with it; what a factory
// makes and drops, a constructor that throws, and entities made outside any context all free normally (the
// sanitizers see a wrong free or a leak).
TEST(EcsEntityStorage, EntityObjectsLiveAndDieWithTheirContextWhateverTheFactoryDoes) {
    CountedEntity::live = 0;
    {
        int dropped = 0;
        ecs::Context<TestEntity> ctx(Lookup::TotalComponents, 0, ecs::ContextInfo{"Test", Lookup::componentNames, {}},
                                     ecs::SafeAERC::Factory(), [&]() -> std::unique_ptr<TestEntity> {
                                         // A scratch object made and dropped while the factory runs.
                                         auto scratch = std::make_unique<CountedEntity>();
                                         ++dropped;
                                         scratch.reset();
                                         return std::make_unique<CountedEntity>();
                                     });
        std::vector<TestEntity*> made;
        for (int i = 0; i < 200; ++i) {
            TestEntity* e = ctx.CreateEntity();
            e->AddPosition(i, i);
            e->OnComponentReplaced.Add([](ecs::Entity&, int, ecs::IComponent*, ecs::IComponent*) {});
            made.push_back(e);
        }
        EXPECT_EQ(dropped, 200);
        EXPECT_EQ(CountedEntity::live, 200);
        CountedEntity::failNext = true;
        EXPECT_THROW(ctx.CreateEntity(), std::runtime_error);
        EXPECT_EQ(ctx.count(), 200);
        // Neighbours in the storage keep their own state.
        for (int i = 0; i < 200; ++i) {
            EXPECT_EQ(made[static_cast<std::size_t>(i)]->position()->x, i);
            EXPECT_EQ(made[static_cast<std::size_t>(i)]->creationIndex(), i);
        }
        made[10]->Destroy();
        TestEntity* reused = ctx.CreateEntity();
        EXPECT_EQ(reused, made[10]);
        EXPECT_EQ(reused->version(), 1u);
        EXPECT_EQ(made[11]->version(), 0u);

        auto outside = std::make_unique<CountedEntity>();
        EXPECT_EQ(CountedEntity::live, 201);
        // Outside any context an entity has no components to read: none is present, reading one is refused.
        EXPECT_FALSE(outside->HasComponent(Lookup::Position));
        EXPECT_THROW(outside->GetComponent(Lookup::Position), ecs::EcsException);
        EXPECT_EQ(outside->version(), 0u);
    }
    EXPECT_EQ(CountedEntity::live, 0);
}

// A context destroys every entity object it ever adopted exactly once, whatever state the object is in when
// the context goes: living, destroyed but still retained, destroyed and waiting for reuse, made by the factory
// outside the context's storage, or left behind by a counter factory that threw.
TEST(EcsEntityStorage, EveryEntityObjectDiesOnceWithItsContextInAnyState) {
    CountedEntity::live = 0;
    {
        auto premade = std::make_unique<CountedEntity>();  // outside any context's storage
        bool failCounter = false;
        ecs::Context<TestEntity> ctx(
            Lookup::TotalComponents, 0, ecs::ContextInfo{"Test", Lookup::componentNames, {}},
            [&](ecs::Entity&) -> std::unique_ptr<ecs::IAERC> {
                if (failCounter) throw std::runtime_error("no counter");
                return nullptr;  // the built-in counter
            },
            [&]() -> std::unique_ptr<TestEntity> {
                if (premade) return std::move(premade);
                return std::make_unique<CountedEntity>();
            });
        TestEntity* heap = ctx.CreateEntity();
        heap->AddPosition(1, 2);
        TestEntity* retained = ctx.CreateEntity();
        int owner = 0;
        retained->Retain(&owner);
        retained->AddName("kept");
        retained->Destroy();
        for (int i = 0; i < 70; ++i) ctx.CreateEntity()->AddPosition(i, i);  // into the next slot block
        failCounter = true;
        EXPECT_THROW(ctx.CreateEntity(), std::runtime_error);
        failCounter = false;
        TestEntity* reusable = ctx.CreateEntity();
        reusable->AddVelocity(3);
        reusable->Destroy();
        EXPECT_EQ(ctx.count(), 71);
        EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
        EXPECT_EQ(ctx.reusableEntitiesCount(), 1);
        EXPECT_EQ(CountedEntity::live, 74);
        EXPECT_EQ(heap->position()->y, 2);
    }
    EXPECT_EQ(CountedEntity::live, 0);
}

// Entity objects sit side by side at the alignment their size allows, also when classes of other alignments
// are mixed into the same storage.
TEST(EcsEntityStorage, ObjectsOfMixedClassesKeepTheirAlignment) {
    struct alignas(16) WideEntity : TestEntity {
        long double lane = 0;
    };
    int made = 0;
    ecs::Context<TestEntity> ctx(Lookup::TotalComponents, 0, ecs::ContextInfo{"Test", Lookup::componentNames, {}},
                                 ecs::SafeAERC::Factory(), [&]() -> std::unique_ptr<TestEntity> {
                                     if (made++ % 3 == 1) return std::make_unique<WideEntity>();
                                     return std::make_unique<TestEntity>();
                                 });
    for (int i = 0; i < 100; ++i) {
        TestEntity* e = ctx.CreateEntity();
        const std::size_t align = i % 3 == 1 ? alignof(WideEntity) : alignof(TestEntity);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e) % align, 0u) << i;
        e->AddPosition(i, i);
    }
}

// The five events of an entity share one list pointer: each still calls only its own handlers, counts and
// removes its own, and destruction clears all but the released event.
TEST(EcsEntityEvents, EachEventKeepsItsOwnHandlersBehindTheSharedLists) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    EXPECT_TRUE(e->OnComponentAdded.Empty());
    EXPECT_FALSE(e->OnComponentRemoved.Remove(1));
    std::vector<std::string> calls;
    auto added = e->OnComponentAdded.Add([&](ecs::Entity&, int, ecs::IComponent*) { calls.push_back("added"); });
    e->OnComponentRemoved.Add([&](ecs::Entity&, int, ecs::IComponent*) { calls.push_back("removed"); });
    e->OnComponentReplaced.Add(
        [&](ecs::Entity&, int, ecs::IComponent*, ecs::IComponent*) { calls.push_back("replaced"); });
    e->OnDestroyEntity.Add([&](ecs::Entity&) { calls.push_back("destroy"); });
    e->OnEntityReleased.Add([&](ecs::Entity&) { calls.push_back("released"); });
    EXPECT_EQ(e->OnComponentAdded.Count(), 1u);
    EXPECT_FALSE(e->OnComponentAdded.Remove(added + 1));

    e->AddPosition(1, 1);
    e->ReplacePosition(2, 2);
    EXPECT_TRUE(e->OnComponentAdded.Remove(added));
    EXPECT_TRUE(e->OnComponentAdded.Empty());
    EXPECT_EQ(e->OnComponentRemoved.Count(), 1u);
    e->AddVelocity(1);  // no handler now
    e->Destroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "replaced", "destroy", "removed", "removed", "released"}));
    for (bool empty : {e->OnComponentAdded.Empty(), e->OnComponentRemoved.Empty(), e->OnComponentReplaced.Empty(),
                       e->OnDestroyEntity.Empty()})
        EXPECT_TRUE(empty);
    // The reused object starts without handlers and the lists serve again.
    TestEntity* again = ctx.CreateEntity();
    ASSERT_EQ(again, e);
    EXPECT_TRUE(again->OnEntityReleased.Empty());
    int addedAgain = 0;
    again->OnComponentAdded.Add([&](ecs::Entity&, int, ecs::IComponent*) { ++addedAgain; });
    again->AddPosition(0, 0);
    EXPECT_EQ(addedAgain, 1);
}
