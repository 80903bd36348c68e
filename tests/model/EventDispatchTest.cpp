#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "ModelTestSupport.hpp"
#include "events/game/GameEventSystemClasses.hpp"
#include "events/game/GameListeners.hpp"

namespace corvane {
namespace {

class EventDispatchTest : public test::ModelTest {};

// Records every call as "name:entity-creation-index:value" and runs an optional action inside the call.
struct Recorder {
    std::vector<std::string> calls;
};

struct CurrentLevelListener final : IAnyCurrentLevelListener {
    CurrentLevelListener(Recorder& r, std::string n) : rec(r), name(std::move(n)) {}
    void OnAnyCurrentLevel(GameEntity& entity, int32_t value) override {
        rec.calls.push_back(name + ":" + std::to_string(entity.creationIndex()) + ":" + std::to_string(value));
        if (during) during();
    }
    Recorder& rec;
    std::string name;
    std::function<void()> during;
};

struct CurrentLevelRemovedListener final : IAnyCurrentLevelRemovedListener {
    explicit CurrentLevelRemovedListener(Recorder& r) : rec(r) {}
    void OnAnyCurrentLevelRemoved(GameEntity& entity) override {
        rec.calls.push_back("removed:" + std::to_string(entity.creationIndex()) + ":" +
                            std::to_string(entity.componentCount()));
    }
    Recorder& rec;
};

struct LevelCompleteListeners final : IAnyLevelCompleteListener, IAnyLevelCompleteRemovedListener {
    void OnAnyLevelComplete(GameEntity&) override { ++on; }
    void OnAnyLevelCompleteRemoved(GameEntity&) override { ++off; }
    int on = 0, off = 0;
};

struct TopModalListeners final : ITopModalListener, ITopModalRemovedListener, IGameDestroyedListener {
    void OnTopModal(GameEntity&) override { ++on; }
    void OnTopModalRemoved(GameEntity&) override { ++off; }
    void OnDestroyed(GameEntity&) override { ++destroyed; }
    int on = 0, off = 0, destroyed = 0;
};

TEST_F(EventDispatchTest, ChangesBetweenRunsAreDeliveredOnceWithCurrentValues) {
    AnyCurrentLevelEventSystem system(contexts());
    Recorder rec;
    CurrentLevelListener l(rec, "l");
    game().CreateEntity()->AddAnyCurrentLevelListener(&l);
    GameEntity* a = game().CreateEntity();
    GameEntity* b = game().CreateEntity();
    a->ReplaceCurrentLevel(1);
    b->ReplaceCurrentLevel(10);
    a->ReplaceCurrentLevel(2);
    a->ReplaceCurrentLevel(3);  // three replacements of a, one of b: one call each, a first, last values
    test::Run(system);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"l:1:3", "l:2:10"}));
    rec.calls.clear();
    a->ReplaceCurrentLevel(3);  // the same value again still counts
    test::Run(system);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"l:1:3"});
    rec.calls.clear();
    test::Run(system);  // nothing changed: nothing delivered
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(EventDispatchTest, FlagToggledWithinAFrame) {
    AnyLevelCompleteEventSystem added(contexts());
    AnyLevelCompleteRemovedEventSystem removed(contexts());
    LevelCompleteListeners l;
    GameEntity* holder = game().CreateEntity();
    holder->AddAnyLevelCompleteListener(&l);
    holder->AddAnyLevelCompleteRemovedListener(&l);
    struct Case {
        const char* what;
        std::vector<bool> sets;
        int on, off;
    };
    GameEntity* e = game().CreateEntity();
    const Case cases[] = {
        {"on then off", {true, false}, 0, 1}, {"off then on", {false, true}, 1, 0},
        {"already on", {true}, 0, 0},         {"off", {false}, 0, 1},
        {"already off", {false}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        l.on = l.off = 0;
        for (bool v : c.sets) e->isLevelComplete(v);
        test::Run(added);
        test::Run(removed);
        EXPECT_EQ(l.on, c.on);
        EXPECT_EQ(l.off, c.off);
    }
}

TEST_F(EventDispatchTest, ListenersChangedDuringACall) {
    AnyCurrentLevelEventSystem system(contexts());
    Recorder rec;
    CurrentLevelListener first(rec, "first"), late(rec, "late"), second(rec, "second"), fresh(rec, "fresh"),
        removed(rec, "removed");
    GameEntity* holderA = game().CreateEntity();
    GameEntity* holderB = game().CreateEntity();
    holderA->AddAnyCurrentLevelListener(&first);
    holderA->AddAnyCurrentLevelListener(&removed);
    holderB->AddAnyCurrentLevelListener(&second);
    bool once = true;
    first.during = [&] {
        if (!once) return;
        once = false;
        holderA->AddAnyCurrentLevelListener(&late);                 // list being walked: next entity only
        holderB->AddAnyCurrentLevelListener(&late);                 // later in the snapshot: called now
        holderA->RemoveAnyCurrentLevelListener(&removed, true);     // already copied: still called now
        game().CreateEntity()->AddAnyCurrentLevelListener(&fresh);  // not in the snapshot
    };
    GameEntity* x = game().CreateEntity();
    GameEntity* y = game().CreateEntity();
    x->AddCurrentLevel(1);
    y->AddCurrentLevel(2);
    test::Run(system);
    const std::string xs = std::to_string(x->creationIndex()), ys = std::to_string(y->creationIndex());
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"first:" + xs + ":1", "removed:" + xs + ":1", "second:" + xs + ":1",
                                                   "late:" + xs + ":1", "first:" + ys + ":2", "late:" + ys + ":2",
                                                   "second:" + ys + ":2", "late:" + ys + ":2", "fresh:" + ys + ":2"}));
}

// Entities with a single listener each, more of them than a handful: a lone listener changing its own list
// or a later entity's during its call sees the same run as with longer lists.
TEST_F(EventDispatchTest, ALoneListenerChangesListsDuringItsCall) {
    AnyCurrentLevelEventSystem system(contexts());
    Recorder rec;
    std::vector<std::unique_ptr<CurrentLevelListener>> listeners;
    std::vector<GameEntity*> holders;
    for (int i = 0; i < 12; ++i) {
        listeners.push_back(std::make_unique<CurrentLevelListener>(rec, "h" + std::to_string(i)));
        holders.push_back(game().CreateEntity());
        holders.back()->AddAnyCurrentLevelListener(listeners.back().get());
    }
    CurrentLevelListener extra(rec, "extra");
    bool once = true;
    listeners[0]->during = [&] {
        if (!once) return;
        once = false;
        holders[0]->AddAnyCurrentLevelListener(&extra);                       // its own list: from the next run on
        holders[5]->RemoveAnyCurrentLevelListener(listeners[5].get(), true);  // a later one: skipped now
    };
    listeners[1]->during = [&] { holders[1]->RemoveAnyCurrentLevelListener(listeners[1].get(), true); };
    game().CreateEntity()->AddCurrentLevel(1);
    test::Run(system);
    auto names = [&] {
        std::vector<std::string> out;
        for (const std::string& call : rec.calls) out.push_back(call.substr(0, call.find(':')));
        rec.calls.clear();
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"h0", "h1", "h2", "h3", "h4", "h6", "h7", "h8", "h9", "h10", "h11"}));
    game().CreateEntity()->AddCurrentLevel(2);
    test::Run(system);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"h0", "extra", "h2", "h3", "h4", "h6", "h7", "h8", "h9", "h10", "h11"}));
}

TEST_F(EventDispatchTest, AListenerAddedTwiceIsCalledTwiceAndLostListenerEntitiesAreSkipped) {
    AnyCurrentLevelEventSystem system(contexts());
    Recorder rec;
    CurrentLevelListener twice(rec, "twice"), dropper(rec, "dropper"), gone(rec, "gone");
    GameEntity* h1 = game().CreateEntity();
    GameEntity* h2 = game().CreateEntity();
    h1->AddAnyCurrentLevelListener(&twice);
    h1->AddAnyCurrentLevelListener(&twice);
    h1->AddAnyCurrentLevelListener(&dropper);
    h2->AddAnyCurrentLevelListener(&gone);
    dropper.during = [&] { h2->RemoveAnyCurrentLevelListener(&gone, true); };  // h2 leaves the snapshot's group
    game().CreateEntity()->AddCurrentLevel(5);
    test::Run(system);
    EXPECT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].rfind("twice", 0), 0u);
    EXPECT_EQ(rec.calls[1].rfind("twice", 0), 0u);
    EXPECT_EQ(rec.calls[2].rfind("dropper", 0), 0u);
}

TEST_F(EventDispatchTest, SelfEventsAndDestroyedOnTheEntityItself) {
    TopModalEventSystem on(contexts());
    TopModalRemovedEventSystem off(contexts());
    GameDestroyedEventSystem destroyed(contexts());
    AnyCurrentLevelRemovedEventSystem anyRemoved(contexts());
    TopModalListeners l;
    Recorder rec;
    CurrentLevelRemovedListener removedListener(rec);
    game().CreateEntity()->AddAnyCurrentLevelRemovedListener(&removedListener);
    GameEntity* e = game().CreateEntity();
    GameEntity* other = game().CreateEntity();
    e->AddTopModalListener(&l);
    e->AddTopModalRemovedListener(&l);
    e->AddGameDestroyedListener(&l);
    other->isTopModal(true);  // no listener component on it: nobody is called
    e->isTopModal(true);
    test::Run(on);
    EXPECT_EQ(l.on, 1);
    e->isTopModal(false);
    test::Run(off);
    EXPECT_EQ(l.off, 1);

    e->isDestroyed(true);
    test::Run(destroyed);
    EXPECT_EQ(l.destroyed, 1);

    // Destroying removes every component: self-removed calls nobody (its listener went too), any-removed calls
    // with the destroyed entity, whose components are gone.
    e->AddCurrentLevel(1);
    e->isTopModal(true);
    test::Run(on);
    EXPECT_EQ(l.on, 2);
    const int created = e->creationIndex();
    e->Destroy();
    test::Run(off);
    test::Run(anyRemoved);
    EXPECT_EQ(l.off, 1);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"removed:" + std::to_string(created) + ":0"});
}

// An earlier listener of a run changes a later entity of the same run: the later entity is judged as it is
// when its turn comes (skipped when it no longer has what the event is about), and nothing throws.
TEST_F(EventDispatchTest, ALaterEntityChangedByAnEarlierListenerIsSkippedOrCalledAsItNowIs) {
    enum class Change { RemoveWatched, Destroy };
    struct Case {
        const char* name;
        Change change;
        bool laterCalled;
    };
    const Case cases[] = {
        {"any: the watched component removed", Change::RemoveWatched, false},
        {"any: the entity destroyed", Change::Destroy, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnyCurrentLevelEventSystem system(contexts());
        Recorder rec;
        CurrentLevelListener l(rec, "l");
        GameEntity* holder = game().CreateEntity();
        holder->AddAnyCurrentLevelListener(&l);
        GameEntity* first = game().CreateEntity();
        GameEntity* later = game().CreateEntity();
        first->AddCurrentLevel(1);
        later->AddCurrentLevel(2);
        bool done = false;
        l.during = [&, change = c.change] {
            if (std::exchange(done, true)) return;
            if (change == Change::RemoveWatched)
                later->RemoveCurrentLevel();
            else
                later->Destroy();
        };
        EXPECT_NO_THROW(test::Run(system));
        EXPECT_EQ(rec.calls.size(), c.laterCalled ? 2u : 1u) << ::testing::PrintToString(rec.calls);
        holder->Destroy();
        if (c.change == Change::RemoveWatched) later->Destroy();
        first->Destroy();
    }

    // Removed events: a later entity destroyed by an earlier listener has still lost the component, and is
    // reported; one that got the component back is not.
    {
        AnyCurrentLevelRemovedEventSystem system(contexts());
        Recorder rec;
        struct Acting final : IAnyCurrentLevelRemovedListener {
            Recorder& rec;
            std::function<void()> during;
            explicit Acting(Recorder& r) : rec(r) {}
            void OnAnyCurrentLevelRemoved(GameEntity& entity) override {
                rec.calls.push_back(std::to_string(entity.creationIndex()));
                if (during) std::exchange(during, nullptr)();  // moved out before it runs
            }
        } l(rec);
        game().CreateEntity()->AddAnyCurrentLevelRemovedListener(&l);
        GameEntity* a = game().CreateEntity();
        GameEntity* b = game().CreateEntity();
        GameEntity* d = game().CreateEntity();
        for (GameEntity* e : {a, b, d}) e->AddCurrentLevel(1);
        for (GameEntity* e : {a, b, d}) e->RemoveCurrentLevel();
        const std::string ds = std::to_string(d->creationIndex());
        l.during = [&] {
            b->AddCurrentLevel(3);
            d->Destroy();
        };
        EXPECT_NO_THROW(test::Run(system));
        EXPECT_EQ(rec.calls, (std::vector<std::string>{std::to_string(a->creationIndex()), ds}));
    }

    // Self events: the later entity's flag switched off by an earlier call is not reported as on.
    {
        TopModalEventSystem system(contexts());
        struct Acting final : ITopModalListener {
            std::vector<GameEntity*> seen;
            std::function<void()> during;
            void OnTopModal(GameEntity& entity) override {
                seen.push_back(&entity);
                if (during) std::exchange(during, nullptr)();
            }
        } l;
        GameEntity* a = game().CreateEntity();
        GameEntity* b = game().CreateEntity();
        for (GameEntity* e : {a, b}) {
            e->AddTopModalListener(&l);
            e->isTopModal(true);
        }
        l.during = [&] { b->isTopModal(false); };
        EXPECT_NO_THROW(test::Run(system));
        EXPECT_EQ(l.seen, std::vector<GameEntity*>{a});
    }
}

// Text handed to a listener is its own copy: replacing the component inside the call (which returns the old
// component to its pool and may reuse it) leaves what the listener holds untouched.
TEST_F(EventDispatchTest, TextArgumentsStayIntactWhenTheListenerReplacesTheComponent) {
    AnyLevelTypeEventSystem system(contexts());
    struct Replacing final : IAnyLevelTypeListener {
        GameContext* game = nullptr;
        std::vector<std::string> before, after;
        void OnAnyLevelType(GameEntity&, const std::string& value) override {
            before.push_back(value);
            game->ReplaceLevelType("a replacement long enough to need memory of its own, twice over");
            game->ReplaceLevelType("and another one, also far longer than any short-string buffer");
            after.push_back(value);
        }
    } first, second;
    first.game = second.game = &game();
    GameEntity* holder = game().CreateEntity();
    holder->AddAnyLevelTypeListener(&first);
    holder->AddAnyLevelTypeListener(&second);
    game().ReplaceLevelType("the level type as it was when the event system ran, long text");
    test::Run(system);
    EXPECT_EQ(first.before, first.after);
    EXPECT_EQ(second.before, second.after);
    ASSERT_EQ(first.before.size(), 1u);
    EXPECT_EQ(first.before[0], "the level type as it was when the event system ran, long text");
}

TEST_F(EventDispatchTest, DestroyedFlaggedAfterTheEventsIsCleanedUpUnheard) {
    GameDestroyedEventSystem destroyed(contexts());
    TopModalListeners l;
    GameEntity* e = game().CreateEntity();
    e->AddGameDestroyedListener(&l);
    e->isDestroyed(true);
    e->Destroy();  // what the cleanup does before the next event run
    test::Run(destroyed);
    EXPECT_EQ(l.destroyed, 0);
}

}  // namespace
}  // namespace corvane
