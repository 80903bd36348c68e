/*
 * Checks that a scroll source hands a cell the entity of the requested row, along with the shared
 * contexts. RecordingCell stands in for a real cell and notes what Setup receives. The index-only
 * source leaves the cell untouched.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/scroll/ICell.hpp"
#include "ui/scroll/LoopScrollArrayEntitySource.hpp"
#include "ui/scroll/LoopScrollSendIndexSource.hpp"

namespace corvane {
namespace {

struct RecordingCell : ICell {
    void Setup(Contexts& contexts, GameEntity& entity) override {
        seenContexts = &contexts;
        rows.push_back(&entity);
    }
    Contexts* seenContexts = nullptr;
    std::vector<GameEntity*> rows;
};

class ScrollSourceTest : public ::testing::Test {
protected:
    // Reset on both sides, so that static state neither enters nor leaves a test.
    void SetUp() override { engine::StaticReset::RunAll(); }
    void TearDown() override { engine::StaticReset::RunAll(); }
};

TEST_F(ScrollSourceTest, AnArraySourceSetsTheCellUpWithTheRowsEntity) {
    GameContext& game = *Contexts::sharedInstance().game;
    GameEntity* a = game.CreateEntity();
    GameEntity* b = game.CreateEntity();
    LoopScrollArrayEntitySource source({a, b});
    EXPECT_EQ(source.Count(), 2);
    RecordingCell cell;
    // Asking for row 1 before row 0 must record b, then a: the index decides, not the call order.
    source.ProvideData(cell, 1);
    source.ProvideData(cell, 0);
    EXPECT_EQ(cell.rows, (std::vector<GameEntity*>{b, a}));
    EXPECT_EQ(cell.seenContexts, &Contexts::sharedInstance());
    EXPECT_EQ(&source.Item(0), a);
    // With two entities only 0 and 1 are valid, and the unchanged row count below shows that the
    // throw comes before Setup.
    EXPECT_THROW(source.ProvideData(cell, 2), std::out_of_range);
    EXPECT_THROW(source.ProvideData(cell, -1), std::out_of_range);
    EXPECT_EQ(cell.rows.size(), 2u);

    LoopScrollSendIndexSource::Instance.ProvideData(cell, 5);  // provides nothing
    EXPECT_EQ(cell.rows.size(), 2u);
}

}  // namespace
}  // namespace corvane
