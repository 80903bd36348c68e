/*
 * Checks the indices that find entities by a key taken from a component, both the plain kind with
 * many entities for a key and the primary kind with one. An index listens to a group: a joining
 * entity is filed under the key its getter returns, and a leaving one is taken out under the key
 * of the component it had. The tests therefore record which components the getter sees, and check
 * that the index holds and lets go of entities at the right time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

namespace {

using NameIndex = ecs::EntityIndex<TestEntity, std::string>;
using PrimaryNameIndex = ecs::PrimaryEntityIndex<TestEntity, std::string>;

// Copies the set into a vector, so that a comparison covers the order as well as the members.
std::vector<TestEntity*> Members(const ecs::EntitySet<TestEntity>& set) { return {set.begin(), set.end()}; }

}  // namespace

TEST(EcsEntityIndex, KeyGetterSeesThePreviousComponentOnReplaceAndRemove) {
    TestContext ctx;
    std::vector<std::string> keysSeen;
    ctx.AddEntityIndex(
        std::make_unique<NameIndex>("Name", ctx.GetGroup(M(Lookup::Name)), [&](TestEntity&, ecs::IComponent* c) {
            keysSeen.push_back(static_cast<NameComponent*>(c)->Value);
            return static_cast<NameComponent*>(c)->Value;
        }));
    // The context owns the index and returns it by its base type, hence the cast.
    auto& index = static_cast<NameIndex&>(ctx.GetEntityIndex("Name"));
    TestEntity* a = ctx.CreateEntity();
    TestEntity* b = ctx.CreateEntity();
    a->AddName("x");
    b->AddName("x");
    EXPECT_EQ(Members(index.GetEntities("x")), (std::vector<TestEntity*>{a, b}));

    // Forgets the keys seen during the adds, so the next check shows the replacement alone.
    keysSeen.clear();
    a->ReplaceName("y");
    EXPECT_EQ(keysSeen, (std::vector<std::string>{"x", "y"}));  // left under the old key, joined under the new
    EXPECT_EQ(Members(index.GetEntities("x")), (std::vector<TestEntity*>{b}));
    EXPECT_EQ(Members(index.GetEntities("y")), (std::vector<TestEntity*>{a}));

    keysSeen.clear();
    b->RemoveName();
    // The getter is given the component being removed; without it the index could not tell which
    // key to clear.
    EXPECT_EQ(keysSeen, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(index.GetEntities("x").Empty());
    // The 1 that remains is the context's own hold.
    EXPECT_EQ(b->retainCount(), 1);  // the index let go

    // Destroying an entity also takes it out of the index, and no hold is left behind.
    a->Destroy();
    EXPECT_TRUE(index.GetEntities("y").Empty());
    EXPECT_EQ(ctx.retainedEntitiesCount(), 0);
}

// A getter that takes the index learns which component changed: its own on add, replace and remove, another
// one when a none-of component makes the entity leave or join, and the first all-of index when filling.
TEST(EcsEntityIndex, KeyGetterWithTheIndexTellsWhichComponentChanged) {
    TestContext ctx;
    // Made before the index, so its key is read when the index fills itself, not by an add event.
    TestEntity* early = ctx.CreateEntity();
    early->AddName("e");
    struct Seen {
        int index;
        std::string key;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    ecs::Matcher matcher = ecs::Matcher::AllOf({Lookup::Name}).NoneOf({Lookup::Flag});
    ctx.AddEntityIndex(
        std::make_unique<NameIndex>("Name", ctx.GetGroup(matcher), [&](TestEntity& e, int index, ecs::IComponent* c) {
            // When the flag is what changed, the component passed in is not a name and must not be
            // cast to one, so the key is read from the entity, which still has its name.
            const std::string key = index == Lookup::Name ? static_cast<NameComponent*>(c)->Value : e.name()->Value;
            seen.push_back({index, key});
            return key;
        }));
    auto& index = static_cast<NameIndex&>(ctx.GetEntityIndex("Name"));
    TestEntity* a = ctx.CreateEntity();
    a->AddName("x");
    a->ReplaceName("y");
    a->setFlag(true);   // leaves through the none-of component
    a->setFlag(false);  // and joins again
    a->RemoveName();
    // In order: the fill; the add; the replacement, as leaving under x and joining under y; the
    // flag set and cleared, both under y; and the removal.
    const std::vector<Seen> expected = {{Lookup::Name, "e"}, {Lookup::Name, "x"}, {Lookup::Name, "x"},
                                        {Lookup::Name, "y"}, {Lookup::Flag, "y"}, {Lookup::Flag, "y"},
                                        {Lookup::Name, "y"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Members(index.GetEntities("e")), (std::vector<TestEntity*>{early}));
    EXPECT_TRUE(index.GetEntities("y").Empty());
}

// Looking up an unknown key stores an empty set for it. A caller may keep that reference, and an
// entity that joins later appears in it without a new lookup.
TEST(EcsEntityIndex, UnknownKeyGivesAnEmptySetThatStaysLive) {
    TestContext ctx;
    NameIndex index("Name", ctx.GetGroup(M(Lookup::Name)),
                    [](TestEntity&, ecs::IComponent* c) { return static_cast<NameComponent*>(c)->Value; });
    const ecs::EntitySet<TestEntity>& set = index.GetEntities("later");
    EXPECT_TRUE(set.Empty());
    TestEntity* e = ctx.CreateEntity();
    e->AddName("later");
    EXPECT_EQ(&index.GetEntities("later"), &set);  // the kept set is the live one
    EXPECT_EQ(set.Count(), 1u);
}

// The entity had its name before the index existed, so no event announces it and the constructor
// has to read the group. A primary index answers an unknown key with null.
TEST(EcsEntityIndex, FillsFromExistingMembersWhenCreated) {
    TestContext ctx;
    TestEntity* e = ctx.CreateEntity();
    e->AddName("old");
    PrimaryNameIndex index("Name", ctx.GetGroup(M(Lookup::Name)),
                           [](TestEntity&, ecs::IComponent* c) { return static_cast<NameComponent*>(c)->Value; });
    EXPECT_EQ(index.GetEntity("old"), e);
    EXPECT_EQ(index.GetEntity("other"), nullptr);
}

// The exception comes out of AddName on the second entity, since the index is updated within that
// call.
TEST(EcsPrimaryEntityIndex, DuplicateKeyThrowsWhenTheEntityJoinsAndTheHolderKeepsIt) {
    TestContext ctx;
    ctx.AddEntityIndex(std::make_unique<PrimaryNameIndex>(
        "Name", ctx.GetGroup(M(Lookup::Name)),
        [](TestEntity&, ecs::IComponent* c) { return static_cast<NameComponent*>(c)->Value; }));
    auto& index = static_cast<PrimaryNameIndex&>(ctx.GetEntityIndex("Name"));
    TestEntity* holder = ctx.CreateEntity();
    holder->AddName("k");
    TestEntity* second = ctx.CreateEntity();
    try {
        second->AddName("k");
        FAIL() << "a duplicate key must be refused";
    } catch (const ecs::EntityIndexException& ex) {
        EXPECT_EQ(std::string(ex.what()),
                  "Entity for key 'k' already exists!\nOnly one entity for a primary key is allowed.");
    }
    EXPECT_EQ(index.GetEntity("k"), holder);
    // The refused entity going away must not take the key from its holder.
    second->Destroy();
    EXPECT_EQ(index.GetEntity("k"), holder);
    // A replacement moves the holder from k to m, so the old key is free again.
    holder->ReplaceName("m");
    EXPECT_EQ(index.GetEntity("k"), nullptr);
    EXPECT_EQ(index.GetEntity("m"), holder);
}

// Names identify indices within a context. The lambda builds a new index over the same group at
// each call, so the second add differs in nothing but coming later.
TEST(EcsContext, EntityIndexRegistryRefusesDuplicatesAndUnknownNames) {
    TestContext ctx;
    auto make = [&] {
        return std::make_unique<NameIndex>("Name", ctx.GetGroup(M(Lookup::Name)), [](TestEntity&, ecs::IComponent* c) {
            return static_cast<NameComponent*>(c)->Value;
        });
    };
    ctx.AddEntityIndex(make());
    EXPECT_THROW(ctx.AddEntityIndex(make()), ecs::ContextEntityIndexDoesAlreadyExistException);
    EXPECT_THROW(ctx.GetEntityIndex("Missing"), ecs::ContextEntityIndexDoesNotExistException);
    EXPECT_EQ(ctx.GetEntityIndex("Name").name(), "Name");
}
