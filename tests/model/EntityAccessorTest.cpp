/*
 * Checks the accessors on single entities: flags, value components, shared references and listener
 * lists. Group events serve as the measuring device, since counting them shows whether a call
 * really changed something or was ignored. Several tests also compare addresses, to tell a pooled,
 * shared or kept object from a fresh copy. The last test goes through the common interfaces that
 * entities of different contexts implement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelTestSupport.hpp"
#include "events/game/GameListeners.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {
namespace {

class EntityAccessorTest : public test::ModelTest {};

// The callback is empty because these tests inspect only which pointers the list holds and never
// dispatch an event.
struct TopModalListener final : ITopModalListener {
    void OnTopModal(GameEntity&) override {}
};

TEST_F(EntityAccessorTest, FlagSetTwiceAddsOnceAndFalseOnAbsentDoesNothing) {
    GameEntity* e = game().CreateEntity();
    int changes = 0;
    auto& group = game().GetGroup(GameMatcher::Modal());
    // Additions and removals feed one counter, so after the whole sequence of five flag calls it
    // must stand at exactly 2.
    group.OnEntityAdded.Add([&](auto&, GameEntity&, int, ecs::IComponent*) { ++changes; });
    group.OnEntityRemoved.Add([&](auto&, GameEntity&, int, ecs::IComponent*) { ++changes; });

    e->isModal(false);
    EXPECT_EQ(changes, 0);
    e->isModal(true);
    e->isModal(true);
    EXPECT_TRUE(e->isModal());
    EXPECT_EQ(changes, 1);
    // A flag has no data, so the entity holds the one shared modalComponent object instead of an
    // instance of its own.
    EXPECT_EQ(e->GetComponent(GameComponentsLookup::Modal), GameEntity::modalComponent);
    e->isModal(false);
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(changes, 2);
}

TEST_F(EntityAccessorTest, PrefixesOnEntityAndContext) {
    GameEntity* e = game().CreateEntity();
    e->doIdleAreaCollect(true);
    e->hasChallengeGroupUsedButton(true);
    EXPECT_TRUE(e->HasComponent(GameComponentsLookup::IdleAreaCollect));
    EXPECT_TRUE(game().hasChallengeGroupUsedButton());  // unique flag: the context sees the entity
    AppEntity* a = contexts().app->CreateEntity();
    // On the entity this call sets the flag, and the context's accessor of the same name then
    // reports it.
    a->areAdsBlocked(true);
    EXPECT_TRUE(contexts().app->areAdsBlocked());
}

TEST_F(EntityAccessorTest, ValueMembersAddReplaceRemoveAndReadAbsentThrows) {
    GameEntity* e = game().CreateEntity();
    // Reading and removing both throw on an absent component, so callers have to ask
    // hasCurrentLevel() first unless they know it is there.
    EXPECT_THROW((void)e->currentLevel(), ecs::EcsException);
    EXPECT_THROW(e->RemoveCurrentLevel(), ecs::EcsException);
    e->ReplaceCurrentLevel(3);  // replace on an entity without it adds
    EXPECT_EQ(e->currentLevel().Value, 3);
    EXPECT_THROW(e->AddCurrentLevel(4), ecs::EcsException);
    e->ReplaceCurrentLevel(5);
    EXPECT_EQ(e->currentLevel().Value, 5);
    e->RemoveCurrentLevel();
    EXPECT_FALSE(e->hasCurrentLevel());

    // Pooled instances come back with every field overwritten.
    GameEntity* other = game().CreateEntity();
    other->AddQorOccupation(2, e);
    // The address is kept to prove that the second Add reuses the same instance. Only then does
    // the null source show that the old pointer to e was overwritten and not simply missing from a
    // new object.
    const auto* first = &other->qorOccupation();
    other->RemoveQorOccupation();
    other->AddQorOccupation(7, nullptr);
    EXPECT_EQ(&other->qorOccupation(), first);
    EXPECT_EQ(other->qorOccupation().Value, 7);
    EXPECT_EQ(other->qorOccupation().source, nullptr);
}

TEST_F(EntityAccessorTest, ChangingADestroyedEntityThrows) {
    GameEntity* e = game().CreateEntity();
    // Keeps the destroyed entity available to the test, so that the calls below fail because of
    // its state and the pointer remains usable.
    e->Retain(this);
    e->Destroy();
    EXPECT_THROW(e->AddCurrentLevel(1), ecs::EcsException);
    EXPECT_THROW(e->isModal(true), ecs::EcsException);
    e->Release(this);
}

TEST_F(EntityAccessorTest, ReferenceFieldsShareTheObject) {
    GameEntity* e = game().CreateEntity();
    auto history = std::make_shared<std::vector<GameEntity*>>();
    e->AddModalHistory(history);
    // Pushed after the component was added, yet visible through it, because both sides share one
    // vector.
    history->push_back(e);
    // Replacing a component with the very vector it already holds must not empty it: the size is
    // still 1 afterwards.
    e->ReplaceModalHistory(history);
    EXPECT_EQ(e->modalHistory().Value.get(), history.get());
    EXPECT_EQ(e->modalHistory().Value->size(), 1u);
}

TEST_F(EntityAccessorTest, ListenerAddAndRemoveSemantics) {
    GameEntity* e = game().CreateEntity();
    TopModalListener a, b;
    int replaced = 0;
    auto& group = game().GetGroup(GameMatcher::TopModalListener());
    // Adding to or removing from an existing list shows up as a replacement of the component,
    // which is what this counter records.
    group.OnEntityUpdated.Add([&](auto&, GameEntity&, int, ecs::IComponent*, ecs::IComponent*) { ++replaced; });

    e->AddTopModalListener(&a);
    ASSERT_TRUE(e->hasTopModalListener());
    // This copy of the shared pointer keeps the list readable while the component around it is
    // replaced.
    auto list = e->topModalListener().value;
    EXPECT_EQ(*list, std::vector<ITopModalListener*>{&a});
    e->AddTopModalListener(&b);
    e->AddTopModalListener(&a);                                // held twice
    EXPECT_EQ(e->topModalListener().value.get(), list.get());  // the same list object across replacements
    EXPECT_EQ(*list, (std::vector<ITopModalListener*>{&a, &b, &a}));

    e->RemoveTopModalListener(&a, true);  // first occurrence only
    EXPECT_EQ(*list, (std::vector<ITopModalListener*>{&b, &a}));
    const int before = replaced;
    TopModalListener stranger;
    e->RemoveTopModalListener(&stranger, true);  // not registered: still reported as a replacement
    EXPECT_EQ(replaced, before + 1);
    // Takes out the second registration of a. One Remove undoes one Add, so a listener added twice
    // must be removed twice.
    e->RemoveTopModalListener(&a, true);
    e->RemoveTopModalListener(&b, false);  // last one, flag false: the component stays with an empty list
    ASSERT_TRUE(e->hasTopModalListener());
    EXPECT_TRUE(e->topModalListener().value->empty());
    e->AddTopModalListener(&a);
    // With the flag true, removing the last listener also drops the component, in contrast to the
    // call with false above.
    e->RemoveTopModalListener(&a, true);
    EXPECT_FALSE(e->hasTopModalListener());
    // An unknown listener is tolerated while the component exists, but without the component the
    // same call throws.
    EXPECT_THROW(e->RemoveTopModalListener(&a, true), ecs::EcsException);
}

TEST_F(EntityAccessorTest, SharedInterfacesReachDestroyedAndGameTag) {
    GameEntity* e = game().CreateEntity();
    // Changes made through the interface act on the same component that the entity's own accessors
    // read.
    IGameTagEntity& tagged = *e;
    tagged.AddGameTag("Qor");
    EXPECT_TRUE(tagged.hasGameTag());
    EXPECT_EQ(e->gameTag().Value, "Qor");
    tagged.ReplaceGameTag("Other");
    EXPECT_EQ(e->gameTag().Value, "Other");
    tagged.RemoveGameTag();
    EXPECT_FALSE(e->hasGameTag());
    IDestroyedEntity& destroyed = *contexts().app->CreateEntity();
    destroyed.isDestroyed(true);
    EXPECT_TRUE(destroyed.isDestroyed());
    // Checked at compile time: app entities do not offer the game tag interface, so code written
    // against it cannot be handed one.
    static_assert(!std::is_base_of_v<IGameTagEntity, AppEntity>);
    static_assert(std::is_base_of_v<IGameTagEntity, ConfigEntity>);
}

}  // namespace
}  // namespace corvane
