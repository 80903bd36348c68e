/*
 * Checks the order in which levels come back once the player has been through the whole range.
 * Expected works that order out independently, and the tests compare it with what StartLevelSystem
 * generates from the removed fraction and group count in levelConfig. They then follow the order
 * into ConvertLevelIndex, which turns a growing progress number into a content index, and try the
 * list splitting by itself. The numbers in the tests rest on the ten levels set in SetUp.
 */
#include <numeric>
#include <set>

#include "level/StartLevelSystem.hpp"
#include "LevelFixture.hpp"
#include "services/random/RandomService.hpp"

namespace corvane::leveltest {
namespace {

class LevelOrder : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Game().ReplaceLevelCount(10);
    }
    // The order a cycle must have: each chunk of the ascending repeat range shuffled in turn with one
    // generator seeded with the cycle number (Fisher-Yates from the end).
    static std::vector<int> Expected(int cycle, int removed, int repeating, int chunk) {
        // One generator serves the whole cycle: a later chunk goes on with the numbers the earlier
        // ones left. A new generator per chunk would give another order.
        RandomService random(cycle);
        std::vector<int> order;
        for (int start = 0; start < repeating; start += chunk) {
            std::vector<int> part;
            for (int i = start; i < std::min(start + chunk, repeating); ++i) part.push_back(removed + i);
            // The draw comes before n shrinks, so k may be the last slot itself and that level
            // then stays put. A part of one level draws nothing.
            for (int n = static_cast<int>(part.size()); n > 1;) {
                const int k = random.Int(n);
                --n;
                std::swap(part[k], part[n]);
            }
            order.insert(order.end(), part.begin(), part.end());
        }
        return order;
    }
};

TEST_F(LevelOrder, RemovedLowerLevelsAndChunking) {
    struct Case {
        float fraction;
        int groups;
        int removed;
        int chunk;
        bool warns;
    };
    // With ten levels, 0.3 removes 3 and leaves 7; two groups give chunks of 7 / 2 = 3, and the
    // odd level forms a third chunk. Eight groups give 7 / 8 = 0, which counts as 1.
    const Case cases[] = {
        {0.3f, 2, 3, 3, false},                           // R 7: chunks (3,4,5) (6,7,8) (9)
        {0.25f, 2, 2, 4, false},                          // 2.5 truncated
        {0.0f, 1, 0, 10, false},                          // every level repeats, one chunk
        {0.3f, 8, 3, 1, false},                           // more groups than levels: ascending
        {0.3f, 0, 3, 1, false},                           // no groups: ascending
        {0.3f, -4, 3, 1, false}, {-0.5f, 2, 0, 5, true},  // below 0 counts as 0
        {1.0f, 2, 0, 5, true},                            // no repeat range left: the whole range repeats
        {3.0f, 2, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fraction << " / " << c.groups);
        // Otherwise the warning of the -0.5 case would still be there for the cases after it,
        // which could then pass without one of their own.
        engine::Console::ClearCaptured();
        LevelService::StaticReload();
        levelConfig.removedLowerLevels = c.fraction;
        levelConfig.shuffleGroups = c.groups;
        EXPECT_EQ(LevelService::RemovedLowerLevels(), c.removed);
        EXPECT_EQ(LevelService::RepeatingLevelCount(), 10 - c.removed);
        EXPECT_EQ(Warnings().empty(), !c.warns);
        StartLevelSystem system(C());
        for (int cycle : {1, 2, 7}) {
            const auto order = system.GenerateShuffledLevelOrder(cycle);
            EXPECT_EQ(order, Expected(cycle, c.removed, 10 - c.removed, c.chunk));
            // Checked without the help of Expected: a chunk of one has nothing to shuffle.
            if (c.chunk == 1) {
                std::vector<int> ascending(10 - c.removed);
                std::iota(ascending.begin(), ascending.end(), c.removed);
                EXPECT_EQ(order, ascending);
            }
        }
    }
}

TEST_F(LevelOrder, RepeatsFollowTheirCycleOrderAndKeepLevelsInTheirChunk) {
    StartLevelSystem system(C());
    const auto cycle1 = system.GenerateShuffledLevelOrder(1);
    const auto cycle2 = system.GenerateShuffledLevelOrder(2);
    for (const auto* order : {&cycle1, &cycle2}) {
        ASSERT_EQ(order->size(), 7u);
        EXPECT_EQ(std::set<int>(order->begin(), order->begin() + 3), (std::set<int>{3, 4, 5}));
        EXPECT_EQ(std::set<int>(order->begin() + 3, order->begin() + 6), (std::set<int>{6, 7, 8}));
        EXPECT_EQ(order->back(), 9);
    }
    // First-pass levels map to themselves; 10..16 is cycle 1, 17..23 cycle 2.
    for (int level = 0; level < 10; ++level) EXPECT_EQ(system.ConvertLevelIndex(level), level);
    for (int level = 10; level < 17; ++level) EXPECT_EQ(system.ConvertLevelIndex(level), cycle1[level - 10]);
    // Level 17 comes after 10 first-pass levels and 7 repeats, so it opens cycle 2 at offset 0.
    for (int level = 17; level < 24; ++level) EXPECT_EQ(system.ConvertLevelIndex(level), cycle2[level - 17]);
    // Levels below the removed range never come back.
    for (int level = 10; level < 200; ++level) EXPECT_GE(system.ConvertLevelIndex(level), 3);
    // The same cycle gives the same order in another run.
    StartLevelSystem other(C());
    EXPECT_EQ(other.GenerateShuffledLevelOrder(1), cycle1);
    // 1999999990 repeats in sevens end in cycle 285714285 at offset 2, still within int.
    EXPECT_EQ(other.ConvertLevelIndex(2'000'000'000), system.ConvertLevelIndex(2'000'000'000));
}

TEST_F(LevelOrder, SplitListChunksInOrderWithTheRemainderLast) {
    struct Case {
        std::vector<int> list;
        int size;
        std::vector<std::vector<int>> chunks;
    };
    // An empty list gives no chunks, not one empty chunk.
    const Case cases[] = {
        {{3, 4, 5, 6, 7, 8, 9}, 3, {{3, 4, 5}, {6, 7, 8}, {9}}},
        {{1, 2, 3, 4}, 2, {{1, 2}, {3, 4}}},
        {{1, 2}, 5, {{1, 2}}},
        {{}, 3, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StartLevelSystem::SplitList(c.list, c.size), c.chunks);
    EXPECT_THROW(StartLevelSystem::SplitList({1}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace corvane::leveltest
