#include <gtest/gtest.h>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

class ScrollAndGroupsTest : public UiTest {};

TEST_F(ScrollAndGroupsTest, DraggingScrollsTheContentWithinItsBounds) {
    auto* canvas = uitest::OverlayCanvas();
    canvas->AddComponent<GraphicRaycaster>();
    auto* events = &GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* view = UiObject("View", canvas, {400, 600});
    view->AddComponent<Image>();
    auto& scroll = view->AddComponent<ScrollRect>();
    // 1000 high content whose top starts at the view's top.
    auto* content = UiObject("Content", view, {400, 1000});
    RT(content).SetAnchors({0, 1}, {1, 1});
    RT(content).SetPivot({0.5f, 1});
    RT(content).SetSizeDelta({0, 1000});
    scroll.SetContent(&RT(content));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);  // at the top

    // Drag up by 150 px (after the 10 px threshold the first move counts too): content rises 150.
    Vector2 start{540, 900};
    events->PointerDown(start);
    events->PointerMove({540, 1000});
    events->PointerMove({540, 1050});
    EXPECT_TRUE(scroll.isDragging());
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 150);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 150.0f / 400.0f, 1e-4f);
    // Further than the content allows: stops at the bottom.
    events->PointerMove({540, 1700});
    events->PointerUp({540, 1700});
    EXPECT_FALSE(scroll.isDragging());
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);

    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 200);
    scroll.SetVerticalNormalizedPosition(3.0f);
    EXPECT_FLOAT_EQ(RT(content).anchoredPosition().y, 0);
}

TEST_F(ScrollAndGroupsTest, GroupsCombineDownTheHierarchy) {
    auto* root = UiObject("Root", nullptr);
    auto* middle = UiObject("Middle", root);
    auto* leaf = UiObject("Leaf", middle);
    auto& outer = root->AddComponent<CanvasGroup>();
    auto& inner = middle->AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(*leaf), 0.25f);
    EXPECT_TRUE(CanvasGroup::IsInteractableInHierarchy(*leaf));
    outer.interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractableInHierarchy(*leaf));
    inner.ignoreParentGroups = true;
    EXPECT_TRUE(CanvasGroup::IsInteractableInHierarchy(*leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaInHierarchy(*leaf), 0.5f);
    inner.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FALSE(CanvasGroup::IsInteractableInHierarchy(*leaf));
    outer.SetAlpha(7);
    EXPECT_FLOAT_EQ(outer.alpha(), 1.0f);
}

TEST_F(ScrollAndGroupsTest, NativeSizeFollowsTheSprite) {
    auto* canvas = uitest::OverlayCanvas();
    auto* icon = UiObject("Icon", canvas, {10, 10});
    RT(icon).SetAnchors({0, 0}, {1, 1});
    auto& image = icon->AddComponent<Image>();
    image.SetSprite(Sprite::Create(std::make_shared<Texture2D>(64, 48), Rect(0, 0, 64, 48), {0.5f, 0.5f}, 100));
    image.SetNativeSize();
    EXPECT_EQ(RT(icon).rect().size(), Vector2(64, 48));
    EXPECT_EQ(RT(icon).anchorMax(), RT(icon).anchorMin());
}
