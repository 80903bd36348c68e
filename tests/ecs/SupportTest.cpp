/*
 * Checks matchers, the object pool and the signal on their own, without creating an entity. The
 * tests share no state: each builds its objects, drives them in a fixed order and compares the
 * outcome with literal values. Component indices and names come from the test model.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestModel.hpp"

using namespace ecstest;

TEST(EcsMatcher, TextFormEqualityAndCombination) {
    struct Case {
        ecs::Matcher matcher;
        const char* text;
    };
    ecs::Matcher pos = M(Lookup::Position);
    ecs::Matcher name = M(Lookup::Name);
    // Indices print in ascending order, so {name, pos} gives Position (0) before Name (2). The
    // last case is built from bare numbers and carries no names, so it prints the numbers.
    const Case cases[] = {
        {pos, "AllOf(Position)"},
        {ecs::Matcher::AllOf({name, pos}), "AllOf(Position, Name)"},
        {ecs::Matcher::AnyOf({name, pos}).NoneOf({Lookup::Destroyed}), "AnyOf(Position, Name).NoneOf(Destroyed)"},
        {ecs::Matcher::AllOf({2, 0}), "AllOf(0, 2)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.matcher.ToString(), c.text);

    EXPECT_EQ(ecs::Matcher::AllOf({1, 0, 1}), ecs::Matcher::AllOf({0, 1}));
    EXPECT_FALSE(ecs::Matcher::AllOf({0, 1}) == ecs::Matcher::AnyOf({0, 1}));
    EXPECT_FALSE(ecs::Matcher::AllOf({0}) == ecs::Matcher::AllOf({0}).NoneOf({1}));
    EXPECT_EQ(ecs::Matcher::AllOf({0}).NoneOf({1}).indices(), (std::vector<int>{0, 1}));
    // The nested matcher holds two indices, Position and Flag, while those combined above hold one
    // each.
    EXPECT_THROW(ecs::Matcher::AllOf({pos.NoneOf({Lookup::Flag})}), ecs::MatcherException);

    TestContext ctx;
    // TotalComponents is 5, one past the last index, so the group is refused and none is
    // registered.
    EXPECT_THROW(ctx.GetGroup(ecs::Matcher::AllOf({Lookup::TotalComponents})), ecs::MatcherException);
    EXPECT_EQ(ctx.groupCount(), 0);
}

TEST(EcsObjectPool, ReusesPushedObjectsAndRunsTheResetAction) {
    int made = 0;
    std::vector<int*> resets;
    // Owns the ints, as the pool holds bare pointers; declared before the pool, it is destroyed
    // after it.
    std::vector<std::unique_ptr<int>> storage;
    ecs::ObjectPool<int*> pool(
        [&] {
            ++made;
            storage.push_back(std::make_unique<int>(made));
            return storage.back().get();
        },
        [&](int*& p) { resets.push_back(p); });
    int* a = pool.Get();
    int* b = pool.Get();
    EXPECT_EQ(made, 2);
    pool.Push(a);
    pool.Push(b);
    EXPECT_EQ(resets, (std::vector<int*>{a, b}));
    EXPECT_EQ(pool.Get(), b);  // last pushed first
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(pool.Drain(), (std::vector<int*>{a}));
    EXPECT_EQ(pool.Count(), 0u);
    pool.Get();
    EXPECT_EQ(made, 3);
}

TEST(EcsSignal, HandlersChangedDuringACallTakeEffectSafely) {
    ecs::Signal<int> signal;
    std::vector<std::string> log;
    // Captured by reference, because the token is known only after the later Add; the first
    // handler reads it during Invoke.
    ecs::Signal<int>::Token second = 0;
    signal.Add([&](int v) {
        log.push_back("first " + std::to_string(v));
        signal.Remove(second);  // removed before its turn: not called
        signal.Add([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = signal.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
    ecs::Signal<int>::Token self = 0;
    self = signal.Add([&](int v) {
        log.push_back("self " + std::to_string(v));
        signal.Remove(self);  // removing the running handler is fine
    });
    signal.Invoke(1);
    // "late" is absent too: a handler added during a call is not run by that call.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "self 1"}));
    log.clear();
    signal.Clear();
    signal.Invoke(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(signal.Empty());
}
