/*
 * Checks single entities: the errors for misuse, the events and pooling when components change,
 * destruction, and counting of owners. Components live in one pool for each index and entity
 * objects are reused, so many tests compare addresses to see whether an instance came back, and
 * when. The rule behind them is that a replaced component returns to its pool after the handlers
 * have run, and a destroyed entity is reused after its last owner lets go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

namespace {

// Returns the text of an exception of type Ex or of a type derived from it. Any other exception
// passes through and fails the test, and the marker for no exception matches none of the expected
// messages.
template <class Ex>
std::string ThrownText(const std::function<void()>& f) {
    try {
        f();
    } catch (const Ex& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

}  // namespace

TEST(EcsEntity, MisuseThrowsTheMatchingErrorWithMessageAndHint) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(1, 2);

    // Holding the catcher as a function lets cases with different exception types share one table.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<std::string(const std::function<void()>&)> thrown;
        const char* messageStart;
    };
    // The entity has just a Position, so the messages show Entity_0(Position). TotalComponents is
    // one past the last valid index, here 5.
    const std::vector<Case> cases{
        {"add twice", [&] { e->AddPosition(3, 4); }, ThrownText<ecs::EntityAlreadyHasComponentException>,
         "Cannot add component 'Position' to Entity_0(Position)!\n"},
        {"get missing", [&] { e->name(); }, ThrownText<ecs::EntityDoesNotHaveComponentException>,
         "Cannot get component 'Name' from Entity_0(Position)!\n"},
        {"remove missing", [&] { e->RemoveName(); }, ThrownText<ecs::EntityDoesNotHaveComponentException>,
         "Cannot remove component 'Name' from Entity_0(Position)!\n"},
        {"index out of range", [&] { e->GetComponent(Lookup::TotalComponents); }, ThrownText<ecs::EcsException>,
         "Cannot get component at index 5"},
    };
    for (const auto& c : cases) {
        const std::string text = c.thrown(c.act);
        // Searching backwards from position 0 can match nowhere else, so this tests whether the
        // text starts with the message. The hint that follows is left open.
        EXPECT_EQ(text.rfind(c.messageStart, 0), 0u) << c.what << ": " << text;
    }
    // Nothing changed by the refused calls.
    EXPECT_EQ(e->position()->x, 1);
    EXPECT_EQ(e->componentCount(), 1);

    try {
        e->AddPosition(0, 0);
        FAIL();
    } catch (const ecs::EcsException& ex) {
        // The full text is the message, a line break and the hint.
        EXPECT_EQ(std::string(ex.what()), ex.message() + "\n" + ex.hint());
        EXPECT_FALSE(ex.hint().empty());
    }
}

// Destruction disables the entity and empties it. After that a change of any kind listed here
// throws, even a second Destroy.
TEST(EcsEntity, ChangingADestroyedEntityFails) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(1, 2);
    e->Retain(this);  // keep the object from being reused meanwhile
    e->Destroy();
    EXPECT_FALSE(e->isEnabled());
    EXPECT_FALSE(e->hasPosition());

    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"add", [&] { e->AddPosition(1, 1); }},   {"replace", [&] { e->ReplacePosition(1, 1); }},
        {"remove", [&] { e->RemovePosition(); }}, {"remove all", [&] { e->RemoveAllComponents(); }},
        {"destroy", [&] { e->Destroy(); }},
    };
    for (const auto& [what, act] : changes) {
        EXPECT_THROW(act(), ecs::EntityIsNotEnabledException) << what;
    }
    // The test object itself was the owner key; releasing it lets the context take the entity
    // object back.
    e->Release(this);
}

// Follows single instances through the pool by address. The handlers also record the pool's count,
// which shows when the previous instance is put back.
TEST(EcsEntity, ReplaceAddsWhenAbsentAndReturnsThePreviousInstanceToThePoolAfterTheEvents) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    std::vector<std::string> seen;
    e->OnComponentAdded.Add(
        [&](ecs::Entity&, int i, ecs::IComponent*) { seen.push_back("added " + std::to_string(i)); });
    e->OnComponentReplaced.Add([&](ecs::Entity& en, int i, ecs::IComponent* prev, ecs::IComponent* next) {
        // The previous instance is still intact and not yet back in the pool.
        seen.push_back("replaced " + std::to_string(i) + " " +
                       std::to_string(static_cast<PositionComponent*>(prev)->x) + "->" +
                       std::to_string(static_cast<PositionComponent*>(next)->x) + " pool " +
                       std::to_string(en.GetComponentPool(i).Count()));
    });

    e->ReplacePosition(1, 0);  // absent: counts as added
    // Remembers the first instance, which the next call replaces and pools.
    PositionComponent* first = e->position();
    e->ReplacePosition(2, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"added 0", "replaced 0 1->2 pool 0"}));
    ASSERT_EQ(e->GetComponentPool(Lookup::Position).Count(), 1u);

    // The next instance for the index is the one just returned.
    auto* reused = e->CreateComponent<PositionComponent>(Lookup::Position);
    EXPECT_EQ(reused, first);
    reused->x = 3;
    e->ReplaceComponent(Lookup::Position, reused);
    EXPECT_EQ(e->position()->x, 3);

    // Replacing with the same instance reports a replacement but does not pool it.
    const std::size_t before = e->GetComponentPool(Lookup::Position).Count();
    // Pooling the instance here would leave it in use and in the pool at once, and the next
    // request would hand out the entity's live component.
    e->ReplaceComponent(Lookup::Position, e->position());
    // The four are the add and the replacements 1->2, 2->3 and 3->3.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(e->GetComponentPool(Lookup::Position).Count(), before);

    // With an instance waiting in the pool, a replacement takes it and pools the previous one after the events.
    ASSERT_EQ(before, 1u);
    PositionComponent* previous = e->position();
    // The one waiting instance is taken for the new value, so the handler sees a pool of 0, and
    // afterwards the previous instance brings it back to 1.
    e->ReplacePosition(4, 0);
    EXPECT_EQ(seen.back(), "replaced 0 3->4 pool 0");
    EXPECT_NE(e->position(), previous);
    ecs::ComponentPool& pool = e->GetComponentPool(Lookup::Position);
    ASSERT_EQ(pool.Count(), 1u);
    EXPECT_EQ(pool.Pop(), previous);
}

// However a replacement is heard (by collectors only, the entity's handler, a group's handler), the instance it
// takes from the pool is the entity's alone, and the replaced one is pooled once every handler ran.
TEST(EcsEntity, AReplacementsPooledInstanceIsNeverHandedOutTwice) {
    // 0 leaves just the collector listening, 1 adds a handler on the entity and 2 one on the
    // group.
    for (int listener = 0; listener < 3; ++listener) {
        TestContext ctx;
        auto& group = ctx.GetGroup(M(Lookup::Position));
        auto collector = ctx.CreateCollector(M(Lookup::Position));
        TestEntity* e = ctx.CreateEntity();
        e->AddPosition(1, 0);
        e->ReplacePosition(2, 0);  // pools the first instance
        ecs::ComponentPool& pool = e->GetComponentPool(Lookup::Position);
        ASSERT_EQ(pool.Count(), 1u);
        int handlers = 0;
        // Asks for a new instance in the middle of the replacement. Had the instance now in use
        // stayed in the pool, this call would return that same one.
        auto make = [&] {
            ++handlers;
            EXPECT_NE(e->CreateComponent<PositionComponent>(Lookup::Position), e->position()) << listener;
        };
        if (listener == 1)
            e->OnComponentReplaced.Add([&](ecs::Entity&, int, ecs::IComponent*, ecs::IComponent*) { make(); });
        if (listener == 2)
            group.OnEntityUpdated.Add([&](auto&, TestEntity&, int, ecs::IComponent*, ecs::IComponent*) { make(); });
        // Clears what the add and the first replacement collected, so the count of 1 below comes
        // from the replacement under test.
        collector->ClearCollectedEntities();
        PositionComponent* previous = e->position();
        e->ReplacePosition(3, 0);
        EXPECT_EQ(e->position()->x, 3);
        EXPECT_EQ(collector->count(), 1) << listener;
        EXPECT_EQ(handlers, listener == 0 ? 0 : 1);
        ASSERT_EQ(pool.Count(), 1u) << listener;  // took one, got the replaced one back
        EXPECT_EQ(pool.Pop(), previous) << listener;
    }
}

// The lists come in index order, not in the order of adding: the name was added first but is
// listed after the position.
TEST(EcsEntity, ComponentListsAreCopiesSafeToWalkWhileChanging) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    e->AddName("a");
    e->AddPosition(0, 0);
    std::vector<int> indices = e->GetComponentIndices();
    EXPECT_EQ(indices, (std::vector<int>{Lookup::Position, Lookup::Name}));
    for (int i : indices) {
        // Would break the loop if the list were the entity's own storage. The copy keeps its two
        // entries while the entity grows to three.
        if (i == Lookup::Position) e->AddVelocity(1);  // changes the entity while walking the copy
    }
    EXPECT_EQ(e->GetComponents().size(), 3u);
    EXPECT_EQ(indices.size(), 2u);
    EXPECT_EQ(e->ToString(), "Entity_0(Position, Velocity, Name)");
}

// The flag is one static instance that both entities use at the same time, and a test on its
// address shows that no other was made.
TEST(EcsEntity, SharedFlagInstanceAndPooledFlagsAreReused) {
    TestContext ctx;
    TestEntity* a = ctx.CreateEntity();
    TestEntity* b = ctx.CreateEntity();
    a->setFlag(true);
    b->setFlag(true);
    EXPECT_EQ(a->GetComponent(Lookup::Flag), &TestEntity::flagComponent);
    EXPECT_EQ(b->GetComponent(Lookup::Flag), &TestEntity::flagComponent);
    a->setFlag(false);
    b->setFlag(false);
    // The shared instance sits in the pool twice; setting again pops it.
    EXPECT_EQ(ctx.GetComponentPool(Lookup::Flag).Count(), 2u);
    a->setFlag(true);
    EXPECT_EQ(a->GetComponent(Lookup::Flag), &TestEntity::flagComponent);
    // Two were put back and one is taken out, which leaves 1.
    EXPECT_EQ(ctx.GetComponentPool(Lookup::Flag).Count(), 1u);
}

// The entity is disabled first and then loses its components, so the group's handler finds it
// disabled but can still read x = 7 from the removed component.
TEST(EcsEntity, DestroyRemovesEveryComponentWithEventsAndClearsHandlers) {
    TestContext ctx;
    auto& group = ctx.GetGroup(M(Lookup::Position));
    std::vector<std::string> log;
    group.OnEntityRemoved.Add([&](auto&, TestEntity& e, int index, ecs::IComponent* c) {
        log.push_back("group removed " + std::to_string(index) +
                      " x=" + std::to_string(static_cast<PositionComponent*>(c)->x) +
                      (e.isEnabled() ? " enabled" : " disabled"));
    });
    TestEntity* e = ctx.CreateEntity();
    e->AddPosition(7, 0);
    e->AddName("n");
    int handlerCalls = 0;
    // Both handlers raise the same counter: 2 after the destruction, and it has to stay 2 when the
    // reused object gets a component.
    e->OnComponentRemoved.Add([&](ecs::Entity&, int, ecs::IComponent*) { ++handlerCalls; });
    e->OnComponentAdded.Add([&](ecs::Entity&, int, ecs::IComponent*) { ++handlerCalls; });

    e->Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"group removed 0 x=7 disabled"}));
    EXPECT_EQ(handlerCalls, 2);  // both components removed with events
    EXPECT_EQ(e->componentCount(), 0);
    EXPECT_EQ(ctx.count(), 0);

    // The object is reused for the next entity, without the old entity's handlers.
    TestEntity* again = ctx.CreateEntity();
    ASSERT_EQ(again, e);
    again->AddPosition(1, 1);
    EXPECT_EQ(handlerCalls, 2);
    // The object is the old one, but it stands for a new entity and gets the next index.
    EXPECT_EQ(again->creationIndex(), 1);
}

// The context's counters know their owners: an owner can hold an entity once, and no one can
// release a hold they do not have.
TEST(EcsEntity, OwnerTrackingRefusesMisuseAndKeepsRetainedEntitiesFromReuse) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    int owner1 = 0;
    int owner2 = 0;
    e->Retain(&owner1);
    EXPECT_THROW(e->Retain(&owner1), ecs::EntityIsAlreadyRetainedByOwnerException);
    EXPECT_THROW(e->Release(&owner2), ecs::EntityIsNotRetainedByOwnerException);
    e->Retain(&owner2);
    EXPECT_EQ(e->retainCount(), 3);  // the context, owner1, owner2

    // Taken while the entity is alive. After the destruction Get returns null, yet IsSameEntity
    // stays true until the object stands for a new entity.
    ecs::EntityHandle<TestEntity> handle(e);
    e->Destroy();
    EXPECT_EQ(ctx.retainedEntitiesCount(), 1);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle.IsSameEntity());

    TestEntity* other = ctx.CreateEntity();
    EXPECT_NE(other, e);  // still retained: not reused
    e->Release(&owner1);
    // One owner of two is still holding on, so the object may not be reused yet.
    TestEntity* other2 = ctx.CreateEntity();
    EXPECT_NE(other2, e);
    int released = 0;
    // Fires on the last release, when no owner is left, which is also when the object becomes
    // reusable.
    e->OnEntityReleased.Add([&](ecs::Entity&) { ++released; });
    e->Release(&owner2);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);
    EXPECT_EQ(ctx.reusableEntitiesCount(), 1);

    TestEntity* reused = ctx.CreateEntity();
    EXPECT_EQ(reused, e);
    EXPECT_FALSE(handle.IsSameEntity());  // the handle notices the new entity in the old object
    EXPECT_EQ(handle.Get(), nullptr);
    // A handle made now belongs to the new entity and works, although it points to the same object
    // as the old one.
    EXPECT_EQ(ecs::EntityHandle<TestEntity>(reused).Get(), reused);
}

// The context uses the counter it is given, without adding owner checks of its own.
TEST(EcsEntity, ACustomCounterFactoryIsUsedAsGiven) {
    int made = 0;
    ecs::Context<TestEntity> ctx(
        Lookup::TotalComponents, 0, ecs::ContextInfo{"Plain", Lookup::componentNames, {}},
        [&](ecs::Entity&) {
            ++made;
            return std::unique_ptr<ecs::IAERC>(std::make_unique<ecs::UnsafeAERC>());
        },
        [] { return std::make_unique<TestEntity>(); });
    TestEntity* e = ctx.CreateEntity();
    int owner = 0;
    e->Retain(&owner);
    e->Retain(&owner);  // plain counting: no owner checks
    // The context's hold and two from the same owner, which the checking counter would have
    // refused.
    EXPECT_EQ(e->retainCount(), 3);
    e->Release(&owner);
    e->Release(&owner);
    e->Destroy();
    // With both holds released, the destruction drops the last one, so the object is free at once
    // and comes back for the next entity.
    EXPECT_EQ(ctx.CreateEntity(), e);
    EXPECT_EQ(made, 1);  // one counter per entity object, kept across reuse
}
