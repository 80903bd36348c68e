/*
 * Checks where vertical and horizontal layout groups put their children and how large they make
 * them. Each test builds a parent of known size, gives the children wishes through LayoutElement,
 * runs a layout pass and then compares world corners relative to the parent. Changed settings show
 * up in the corners only after another pass, so each change is followed by a rebuild or a canvas
 * update before the next check.
 */
#include <gtest/gtest.h>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

class LayoutGroupTest : public UiTest {
protected:
    // The child's own size is 30 x 30, unlike the wishes used in the tests, so a height of 30
    // afterwards shows that the group left it alone.
    GameObject* Row(GameObject* parent, const char* name, float preferredHeight) {
        auto* o = UiObject(name, parent, {30, 30});
        o->AddComponent<LayoutElement>().preferredHeight = preferredHeight;
        return o;
    }
    // Top edge of a child measured down from the parent's top edge, and its height.
    static std::pair<float, float> Slot(GameObject* parent, GameObject* child) {
        // Corner 1 is the top left and corner 0 the bottom left. World y grows upwards, hence
        // parent minus child for a distance measured down.
        float parentTop = RT(parent).GetWorldCorners()[1].y;
        auto corners = RT(child).GetWorldCorners();
        return {parentTop - corners[1].y, corners[1].y - corners[0].y};
    }
};

TEST_F(LayoutGroupTest, StacksChildrenWithPaddingAndSpacing) {
    auto* list = UiObject("List", nullptr, {300, 500});
    auto& group = list->AddComponent<VerticalLayoutGroup>();
    // Order is left, right, top, bottom: the width left for children is 300 - 10 - 20 = 270, and
    // the first one starts 5 down.
    group.padding = {10, 20, 5, 0};
    group.spacing = 8;
    // With expansion on, the children would share the 500 - 133 = 367 left over and the heights
    // below would not equal the wishes.
    group.childForceExpandHeight = false;
    auto* a = Row(list, "A", 40);
    auto* spacer = Row(list, "Spacer", 12);
    auto* hidden = Row(list, "Hidden", 100);
    hidden->SetActive(false);
    auto* ignored = Row(list, "Ignored", 100);
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    auto* b = Row(list, "B", 60);

    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    EXPECT_EQ(Slot(list, a), std::make_pair(5.0f, 40.0f));
    EXPECT_EQ(Slot(list, spacer), std::make_pair(53.0f, 12.0f));
    // 5 + 40 + 8 = 53 for the spacer, then 53 + 12 + 8 = 73 here. The hidden and the ignored child
    // sit between the two in the hierarchy but add neither height nor spacing.
    EXPECT_EQ(Slot(list, b), std::make_pair(73.0f, 60.0f));
    // Widths fill the padded width, from the left padding.
    EXPECT_FLOAT_EQ(RT(a).rect().width, 270);
    EXPECT_FLOAT_EQ(RT(a).GetWorldCorners()[0].x - RT(list).GetWorldCorners()[0].x, 10);
    EXPECT_FLOAT_EQ(group.preferredHeight(), 5 + 40 + 8 + 12 + 8 + 60);
    // The ignored child keeps its own size.
    EXPECT_FLOAT_EQ(RT(ignored).rect().height, 30);

    // Changing a wish and disabling the group: the group applies only while enabled.
    a->GetComponent<LayoutElement>()->preferredHeight = 10;
    group.SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Slot(list, spacer).first, 53.0f);
    group.SetEnabled(true);
    Canvas::ForceUpdateCanvases();
    // The shorter wish now counts: 5 + 10 + 8 = 23. No rebuild of the list is requested by name;
    // the canvas update has to pick up the enabled group.
    EXPECT_EQ(Slot(list, spacer).first, 23.0f);
}

// Relies on the vertical group's defaults: it controls the child sizes and expands heights, with
// no padding or spacing.
TEST_F(LayoutGroupTest, ForceExpandSharesTheRestAndUncontrolledChildrenKeepTheirSize) {
    auto* list = UiObject("List", nullptr, {100, 200});
    auto& group = list->AddComponent<VerticalLayoutGroup>();
    auto* a = Row(list, "A", 20);
    auto* b = Row(list, "B", 60);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    // 120 left over, 60 each.
    EXPECT_EQ(Slot(list, a), std::make_pair(0.0f, 80.0f));
    // The rest is shared equally, not in proportion to the wishes: 200 - 20 - 60 = 120, so A gets
    // 20 + 60 = 80 and B 60 + 60 = 120.
    EXPECT_EQ(Slot(list, b), std::make_pair(80.0f, 120.0f));

    group.childControlHeight = false;
    group.childControlWidth = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    // Sizes stay (80 and 120 from before, which fill the height exactly); centred horizontally.
    EXPECT_FLOAT_EQ(RT(a).rect().width, 100);
    // Sizes set by hand survive the next rebuild because the group no longer controls them.
    RT(a).SetSizeDelta({40, 30});
    RT(b).SetSizeDelta({40, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(list));
    // 60 of 200 used: centred vertically from 70.
    EXPECT_EQ(Slot(list, a), std::make_pair(70.0f, 30.0f));
    // B starts right where A ends, 70 + 30 = 100. Expansion is still on, but the 140 left over
    // neither stretches the children nor spreads them apart.
    EXPECT_EQ(Slot(list, b), std::make_pair(100.0f, 30.0f));
    EXPECT_FLOAT_EQ(RT(a).GetWorldCorners()[0].x - RT(list).GetWorldCorners()[0].x, 30);
}

TEST_F(LayoutGroupTest, ARowLinesChildrenUpAndAZeroWidthChildTakesNoRoom) {
    auto* row = UiObject("Row", nullptr, {500, 100});
    auto& group = row->AddComponent<HorizontalLayoutGroup>();
    group.childAlignment = TextAnchor::MiddleCenter;
    group.spacing = 20;
    auto* coins = UiObject("Coins", row, {10, 40});
    auto& coinsWish = coins->AddComponent<LayoutElement>();
    coinsWish.preferredWidth = 200;
    auto* bar = UiObject("Bar", row, {10, 60});
    bar->AddComponent<LayoutElement>().preferredWidth = 180;
    const auto left = [&](GameObject* child) {
        return RT(child).GetWorldCorners()[0].x - RT(row).GetWorldCorners()[0].x;
    };

    // 200 + 20 + 180 = 400 centred in 500: from 50; heights stay the children's own, centred.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(row));
    EXPECT_FLOAT_EQ(left(coins), 50);
    EXPECT_FLOAT_EQ(RT(coins).rect().width, 200);
    // 50 + 200 + 20 = 270. The 100 left over goes to the margins, not to the children, although
    // this test never turns expansion off.
    EXPECT_FLOAT_EQ(left(bar), 270);
    EXPECT_FLOAT_EQ(RT(bar).rect().height, 60);
    // The bar has no height wish, so it keeps its 60 and is centred in the row: (100 - 60) / 2 =
    // 20.
    EXPECT_FLOAT_EQ(RT(bar).GetWorldCorners()[0].y - RT(row).GetWorldCorners()[0].y, 20);
    EXPECT_FLOAT_EQ(group.preferredWidth(), 400);

    // A closed block and no spacing: the bar alone, centred (the row opens by growing both back).
    coinsWish.preferredWidth = 0;
    group.spacing = 0;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(row));
    EXPECT_FLOAT_EQ(RT(coins).rect().width, 0);
    // Only the bar's 180 counts: (500 - 180) / 2 = 160.
    EXPECT_FLOAT_EQ(left(bar), 160);
}
