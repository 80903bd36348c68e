#include <gtest/gtest.h>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

class GridLayoutGroupTest : public UiTest {
protected:
    // A child's left and top edges measured from the parent's left and top edges.
    static std::pair<float, float> Corner(GameObject* parent, GameObject* child) {
        const auto outer = RT(parent).GetWorldCorners();
        const auto inner = RT(child).GetWorldCorners();
        return {inner[1].x - outer[1].x, outer[1].y - inner[1].y};
    }
};

TEST_F(GridLayoutGroupTest, PlacesCellsInRowsInsideThePaddingAndFitsItsHeightToThem) {
    auto* content = UiObject("Content", nullptr, {500, 100});
    auto& grid = content->AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.columns = 2;
    grid.padding = {30, 0, 20, 7};
    GameObject* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = UiObject(("Cell" + std::to_string(i)).c_str(), content, {1, 1});
    cells[3]->SetActive(false);
    auto* apart = UiObject("Apart", content, {40, 40});
    apart->AddComponent<LayoutElement>().ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(content));
    EXPECT_EQ(Corner(content, cells[0]), std::make_pair(30.0f, 20.0f));
    EXPECT_EQ(Corner(content, cells[1]), std::make_pair(140.0f, 20.0f));
    EXPECT_EQ(Corner(content, cells[2]), std::make_pair(30.0f, 75.0f));
    // The inactive cell takes no place: the next one follows in its slot.
    EXPECT_EQ(Corner(content, cells[4]), std::make_pair(140.0f, 75.0f));
    EXPECT_FLOAT_EQ(RT(cells[0]).rect().width, 100);
    EXPECT_FLOAT_EQ(RT(cells[0]).rect().height, 50);
    EXPECT_FLOAT_EQ(RT(apart).rect().width, 40);
    // Two rows: top padding, two cells and a gap, bottom padding.
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 20 + 50 + 5 + 50 + 7);
    EXPECT_FLOAT_EQ(RT(content).rect().height, 132);

    // Without cells only the padding is left; a column count below 1 counts as one.
    for (GameObject* cell : cells) cell->SetActive(false);
    grid.columns = 0;
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 27);
    EXPECT_FLOAT_EQ(grid.preferredWidth(), 130);
}
