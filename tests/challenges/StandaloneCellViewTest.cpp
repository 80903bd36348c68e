// The stand-alone flood-fill cell view: its tap on the player's moves, the delayed recolour with the colours
// shifted by the level number, the drop and the flip, and the white flash of a won board.

#include <gtest/gtest.h>

#include <memory>

#include "ChallengeScreenWorld.hpp"
#include "common/FakeQorConfig.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "model/config/ConfigContext.hpp"
#include "puzzle/challenges/CellView.hpp"

namespace corvane::challenge_test {
namespace {

// Pure red, green and blue differ in every pair, so a `blockColor()` check pins down exactly one
// entry of the colour list.
const engine::Color Red{1, 0, 0, 1};
const engine::Color Green{0, 1, 0, 1};
const engine::Color Blue{0, 0, 1, 1};

// Cells are built by hand and tapped by direct calls. A test then advances time itself, so it can
// look at the entity before the view has caught up.
class StandaloneCell : public ChallengeScreenWorld {
protected:
    void SetUp() override {
        ChallengeScreenWorld::SetUp();
        qor.colors = {Red, Green, Blue};
        Contexts::sharedInstance().config->ReplaceQorConfig(&qor);
        StartScreens(0);
    }
    // A cell at (x, y) showing colour `color`, with its view linked.
    CellView& Cell(int x, int y, int color) {
        // The entity carries its grid position and occupation before `Link`, because the position
        // is checked right after this returns, with no frame run in between.
        GameEntity* entity = Game().CreateEntity();
        entity->AddQorGridCell({x, y});
        entity->AddVandrelOccupation(color, nullptr, false, 0.0f, -1, 0, false);
        engine::GameObject* object = engine::GameObject::Create("Cell");
        auto& view = object->AddComponent<CellView>();
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        parent->transform().SetParent(&object->transform(), false);
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->transform().SetParent(&object->transform(), false);
        block->AddComponent<engine::MeshRenderer>();
        // The template stays inactive and is separate from the shown block: `occupationBlock()` is
        // still expected to be null while a recolour waits for its delay.
        block->SetActive(false);
        view.Parent = &parent->transform();
        view.OccupationBlockPrefab = &block->transform();
        view.Link(Contexts::sharedInstance(), *entity);
        // Kept in creation order, so `entities[0]` belongs to the first `Cell` call of the test.
        entities.push_back(entity);
        return view;
    }
    // Calls the click handler directly, without pointer input or a frame, so whatever is checked
    // straight afterwards was written during the click itself.
    static void Tap(CellView& cell) {
        engine::PointerEventData data;
        cell.OnPointerClick(data);
    }
    // The config context holds this member's address, so it has to live as long as the contexts
    // use it.
    testsupport::FakeQorConfig qor;
    std::vector<GameEntity*> entities;
};

TEST_F(StandaloneCell, ATapSpendsAPlayerMoveAndDropsTheNewColourShiftedByTheLevel) {
    Game().ReplaceCurrentLevel(1);
    Game().ReplaceQorPlayerMoves(2);
    CellView& cell = Cell(3, 4, 0);
    EXPECT_EQ(cell.transform().position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    Game().ReplaceColorSelected(1);
    Tap(cell);
    EXPECT_EQ(Game().qorPlayerMoves().Value, 1);
    // The entity already has the new colour here; the view needs the following frames to show it.
    const auto& occupation = entities[0]->vandrelOccupation();
    EXPECT_EQ(occupation.Value, 1);
    EXPECT_TRUE(occupation.TriggerWave);
    EXPECT_EQ(occupation.OldValue, 0);
    Frames(2);
    EXPECT_EQ(cell.occupiedBy(), 1);
    ASSERT_NE(cell.occupationBlock(), nullptr);
    // Colour 1 on level 1: entry (1 + 1) mod 3 of the occupation colours.
    EXPECT_EQ(cell.blockColor(), Blue);
    EXPECT_TRUE(entities[0]->isVandrelSpreading()) << "the drop is still falling";
    Run(0.4f);
    EXPECT_FALSE(entities[0]->isVandrelSpreading());

    // The same colour again, or no move left: nothing happens.
    Tap(cell);
    EXPECT_EQ(Game().qorPlayerMoves().Value, 1);
    Game().ReplaceColorSelected(2);
    // Colour 2 differs from the cell's colour 1, so only the empty move count can stop this tap.
    Game().ReplaceQorPlayerMoves(0);
    Tap(cell);
    EXPECT_EQ(entities[0]->vandrelOccupation().Value, 1);

    // Level 2 wraps the list: colour 2 shows entry (2 + 2) mod 3.
    Game().ReplaceCurrentLevel(2);
    // One move is given back so that the tap counts. Had the cell kept colour 1, level 2 would
    // give entry (1 + 2) mod 3, red, so green proves the recolour.
    Game().ReplaceQorPlayerMoves(1);
    Tap(cell);
    Frames(2);
    EXPECT_EQ(cell.blockColor(), Green);
}

TEST_F(StandaloneCell, AWaveFlipsTheCellOverFromItsSourceAfterItsDelayAndTwoSpreadingColoursBlockTaps) {
    Game().ReplaceCurrentLevel(0);
    Game().ReplaceQorPlayerMoves(5);
    CellView& source = Cell(0, 0, 2);
    CellView& cell = Cell(1, 0, 0);
    // The wave is written straight onto the entity: colour 2, the first cell as source, and a 0.5
    // s delay. The cell counts as spreading during that wait, before any block shows.
    entities[1]->ReplaceVandrelOccupation(2, entities[0], false, 0.5f, -1, 0, false);
    Frames(1);
    EXPECT_EQ(cell.occupationBlock(), nullptr) << "shown after its delay";
    EXPECT_TRUE(entities[1]->isVandrelSpreading());
    Run(0.5f);
    ASSERT_NE(cell.occupationBlock(), nullptr);
    EXPECT_EQ(cell.blockColor(), Blue);

    // While two colours recolour, a tap is ignored.
    entities[0]->isVandrelSpreading(true);
    // The flag and colour 1 are set by hand, next to the other cell's colour 2. The 5 s delay
    // outlasts the test, and with five moves left and a different colour picked, only the two
    // spreading colours can block the tap.
    entities[0]->ReplaceVandrelOccupation(1, nullptr, false, 5.0f, -1, 0, false);
    Game().ReplaceColorSelected(1);
    Tap(cell);
    EXPECT_EQ(Game().qorPlayerMoves().Value, 5);
    Run(0.5f);
    EXPECT_FALSE(entities[1]->isVandrelSpreading()) << "the flip has ended";
    (void)source;
}

TEST_F(StandaloneCell, AWonBoardFlashesEachCellFromTheBottomRowUp) {
    Game().ReplaceCurrentLevel(0);
    CellView& low = Cell(0, 0, 0);
    // Ten rows add half a second, or 0.05 s a row: row 0 starts at 1.5 s and row 10 at 2.0 s. The
    // check at 1.6 s falls between them, and by 2.6 s both have returned to scale 1.
    CellView& high = Cell(0, 10, 0);
    Frames(1);
    Game().isLevelComplete(true);
    Frames(1);
    ASSERT_TRUE(low.waveSequence().IsActive());
    Run(1.6f);
    EXPECT_GT(low.transform().localScale().z, 1.0f) << "the bottom row flashes after 1.5 s";
    EXPECT_FLOAT_EQ(high.transform().localScale().z, 1.0f) << "the row 10 up waits half a second more";
    Run(1.0f);
    EXPECT_FLOAT_EQ(low.transform().localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(high.transform().localScale().z, 1.0f);
}

}  // namespace
}  // namespace corvane::challenge_test
