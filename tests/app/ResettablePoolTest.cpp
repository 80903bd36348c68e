/*
 * Checks that the pool runs its callback with true when an object is taken and false when it comes
 * back, and that a returned object is reused before the factory is asked again. The first test
 * pools plain pointers and logs each call. The second leaves the callback out, goes through the
 * base class and pools move-only items.
 */
#include "services/ResettablePool.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

struct Widget {
    int uses = 0;
    bool out = false;
};

TEST(ResetableObjectPool, ResetsOnGetAndOnPushAndReusesTheObject) {
    // Owns the widgets, since the pool holds bare pointers; declared first, it outlives the pool.
    std::vector<std::unique_ptr<Widget>> made;
    std::vector<std::pair<Widget*, bool>> calls;
    // Starts at a count the pool never reaches here, so an unchanged value would show that the
    // callback did not run.
    std::size_t countAtReturn = 99;
    // The callback needs the pool, which does not exist yet when the lambda is written, so the
    // pointer is filled in before the first Push.
    ResetableObjectPool<Widget*>* self = nullptr;
    ResetableObjectPool<Widget*> pool(
        [&] {
            made.push_back(std::make_unique<Widget>());
            return made.back().get();
        },
        [&](Widget*& widget, bool taken) {
            calls.emplace_back(widget, taken);
            widget->out = taken;
            if (taken) {
                ++widget->uses;
            } else {
                countAtReturn = self->Count();
            }
        });
    self = &pool;

    Widget* first = pool.Get();
    EXPECT_TRUE(first->out);
    pool.Push(first);
    EXPECT_FALSE(first->out);
    // The callback on Push runs once the object is back in the pool.
    EXPECT_EQ(countAtReturn, 1u);

    Widget* again = pool.Get();
    EXPECT_EQ(again, first);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(again->uses, 2);
    EXPECT_EQ(calls, (std::vector<std::pair<Widget*, bool>>{{first, true}, {first, false}, {first, true}}));

    // An empty pool asks the factory again.
    Widget* second = pool.Get();
    EXPECT_NE(second, first);
    EXPECT_EQ(made.size(), 2u);
}

TEST(ResetableObjectPool, WorksWithoutCallbackAndThroughTheBase) {
    int next = 0;
    ResetableObjectPool<int> pool([&] { return ++next; });
    ecs::ObjectPool<int>& base = pool;
    // Get makes 1 and Push returns it, so the next Get yields 1; a new factory call would give 2.
    base.Push(base.Get());
    EXPECT_EQ(base.Get(), 1);

    std::vector<bool> seen;
    ResetableObjectPool<std::unique_ptr<std::string>> owned([] { return std::make_unique<std::string>("fresh"); },
                                                            [&](std::unique_ptr<std::string>& text, bool taken) {
                                                                seen.push_back(taken);
                                                                if (!taken) {
                                                                    *text = "reset";
                                                                }
                                                            });
    owned.Push(owned.Get());
    EXPECT_EQ(*owned.Get(), "reset");
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace corvane
