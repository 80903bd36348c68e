#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/FrameHost.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LoopScrollRect.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

namespace {

// Makes plain cells and records what each one was last bound to.
class RecordingCells : public ILoopScrollCells {
public:
    GameObject& CreateCell() override {
        ++created;
        return *UiObject("Cell", nullptr, {0, 0});
    }
    void BindCell(GameObject& cell, int index) override {
        ++binds;
        shown[&cell] = index;
    }
    int created = 0;
    int binds = 0;
    std::map<GameObject*, int> shown;
};

}  // namespace

class LoopScrollRectTest : public UiTest {
protected:
    // A 400 x 400 viewport centred on the 1080 x 1920 screen over `count` rows of 100 x 100 cells.
    LoopScrollRect& MakeList(int count, bool vertical = true, int perLine = 1) {
        canvas = uitest::OverlayCanvas();
        canvas->AddComponent<GraphicRaycaster>();
        events = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* view = UiObject("List", canvas, {400, 400});
        view->AddComponent<Image>();
        auto& list = view->AddComponent<LoopScrollRect>();
        list.vertical = vertical;
        list.horizontal = !vertical;
        list.cellSize = {100, 100};
        list.cellsPerLine = perLine;
        list.totalCount = count;
        list.SetContent(&RT(UiObject("Content", view)));
        list.SetCells(&cells);
        return list;
    }

    // Every active cell shows the row its place says, and every row from `first` to `last` has one.
    void ExpectRows(const LoopScrollRect& list, int first, int last) {
        int active = 0;
        for (auto& [cell, index] : cells.shown) {
            if (!cell->activeSelf()) continue;
            ++active;
            EXPECT_EQ(list.CellFor(index), cell) << "row " << index;
            EXPECT_GE(index, first);
            EXPECT_LE(index, last);
        }
        for (int i = first; i <= last; ++i) EXPECT_NE(list.CellFor(i), nullptr) << "row " << i;
        EXPECT_EQ(active, last - first + 1);
    }

    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
    RecordingCells cells;
};

TEST_F(LoopScrollRectTest, HoldsCellsOnlyForTheRowsInViewAndReusesThemWhileDragged) {
    LoopScrollRect& list = MakeList(100);
    list.RefillCells();
    // Four rows in view and one beyond the bottom edge; the content spans all hundred rows.
    ExpectRows(list, 0, 4);
    EXPECT_EQ(cells.created, 5);
    EXPECT_FLOAT_EQ(list.content()->sizeDelta().y, 10000);
    EXPECT_FLOAT_EQ(RT(list.CellFor(3)).anchoredPosition().y, -300);

    // Dragging up 250 px shows rows 2 to 6 (one line of margin above and below the view: 1 to 7).
    events->PointerDown({540, 900});
    events->PointerMove({540, 1000});
    events->PointerMove({540, 1150});
    ExpectRows(list, 1, 7);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 250);
    EXPECT_FLOAT_EQ(RT(list.CellFor(7)).anchoredPosition().y, -700);
    const int madeAfterFirstDrag = cells.created;
    // Far down and back up again: the same cells serve every row.
    for (int y = 1150; y < 4000; y += 40) events->PointerMove({540, static_cast<float>(y)});
    for (int y = 4000; y >= 1000; y -= 40) events->PointerMove({540, static_cast<float>(y)});
    events->PointerUp({540, 1000});
    EXPECT_EQ(cells.created, madeAfterFirstDrag);
    ExpectRows(list, 0, 5);
}

TEST_F(LoopScrollRectTest, TheWheelScrollsWhatIsUnderThePointer) {
    LoopScrollRect& list = MakeList(100);
    list.RefillCells();
    PointerInput::InjectScroll({540, 960}, {0, -3});  // towards the user: down the list
    events->ProcessInput();
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 3 * list.scrollSensitivity);
    ExpectRows(list, 1, 7);
    PointerInput::InjectScroll({540, 960}, {0, 10});  // past the top: stops there
    PointerInput::InjectScroll({20, 20}, {0, -3});    // outside the list: nothing
    events->ProcessInput();
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 0);
}

TEST_F(LoopScrollRectTest, ScrollsToACellAtItsSpeedAndStopsAtTheEnd) {
    LoopScrollRect& list = MakeList(100);
    list.RefillCells();
    list.ScrollToCell(30, 600);
    FrameHost::Instance().Step(1.0);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 600);
    EXPECT_TRUE(list.isScrollingToCell());
    for (int second = 0; second < 4; ++second) FrameHost::Instance().Step(1.0);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 3000);
    EXPECT_FALSE(list.isScrollingToCell());
    ExpectRows(list, 29, 34);

    // The last rows cannot open the view: the list stops at its end.
    list.ScrollToCell(99, 0);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 9600);
    ExpectRows(list, 95, 99);

    // A drag takes over from a running move.
    list.ScrollToCell(0, 100);
    events->PointerDown({540, 900});
    events->PointerMove({540, 850});
    FrameHost::Instance().Step(1.0);
    EXPECT_FALSE(list.isScrollingToCell());
    events->PointerUp({540, 850});
}

TEST_F(LoopScrollRectTest, RefreshBindsTheSameCellsAgainAndFollowsANewCount) {
    LoopScrollRect& list = MakeList(100);
    list.RefillCells(40);
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 4000);
    ExpectRows(list, 39, 44);
    const int binds = cells.binds;
    list.RefreshCells();
    EXPECT_EQ(cells.binds, binds + 6);
    ExpectRows(list, 39, 44);

    list.totalCount = 3;  // fewer rows than the view holds: the extra cells are put away
    list.RefreshCells();
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 0);
    ExpectRows(list, 0, 2);
    list.ClearCells();
    EXPECT_EQ(list.CellFor(0), nullptr);
}

TEST_F(LoopScrollRectTest, AHorizontalGridCentresItsLinesAndTakesTheWheelSideways) {
    // Two cells to a column, columns from the left; the first cell measures the rest.
    LoopScrollRect& list = MakeList(9, false, 2);
    list.cellSize = {};
    list.SetCells(nullptr);
    struct SizedCells : RecordingCells {
        GameObject& CreateCell() override {
            ++created;
            return *UiObject("Cell", nullptr, {150, 120});
        }
    } sized;
    list.SetCells(&sized);
    list.RefillCells();
    EXPECT_EQ(list.cellSize, Vector2(150, 120));
    EXPECT_FLOAT_EQ(list.content()->sizeDelta().x, 5 * 150);
    EXPECT_EQ(RT(list.CellFor(0)).anchoredPosition(), Vector2(0, 60));
    EXPECT_EQ(RT(list.CellFor(3)).anchoredPosition(), Vector2(150, -60));
    EXPECT_EQ(list.CellFor(8) != nullptr, false);  // the fifth column is beyond the view and its margin
    PointerInput::InjectScroll({540, 960}, {0, -1});
    events->ProcessInput();
    EXPECT_FLOAT_EQ(list.scrolledDistance(), list.scrollSensitivity);
    EXPECT_NE(list.CellFor(8), nullptr);
}

TEST_F(LoopScrollRectTest, AnInstantiatedListScrollsItsOwnContent) {
    LoopScrollRect& list = MakeList(100);
    GameObject* copy = GameObject::Instantiate(list.gameObject(), &canvas->transform());
    auto* copied = copy->GetComponent<LoopScrollRect>();
    ASSERT_NE(copied->content(), nullptr);
    EXPECT_NE(copied->content(), list.content());
    EXPECT_TRUE(copied->content()->IsChildOf(copy->transform()));
    EXPECT_EQ(copied->cellSize, Vector2(100, 100));
}
