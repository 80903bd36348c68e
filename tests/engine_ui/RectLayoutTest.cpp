/*
 * Checks how anchors, pivot, size delta and anchored position turn into rectangles, local
 * positions and world corners, and how a canvas scales with the screen. The tests build small
 * parent and child trees, change one input and compare the result with numbers worked out by hand.
 * Changes to a parent rectangle are expected to reach descendants at the next read, while a new
 * screen size reaches an existing canvas only when canvases are updated. A parent made without an
 * explicit pivot has it in the centre, so a 400 x 200 parent has its corners at plus and minus
 * (200, 100).
 */
#include <gtest/gtest.h>

#include "UiBuilders.hpp"
#include "UiFixture.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/CanvasScaler.hpp"

using namespace engine;
using uitest::RT;
using uitest::UiObject;

namespace {

// Compares per axis with a tolerance, since positions that pass through rotation and scale pick up
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// Inputs and results of one layout. The size is the parent's size times (anchorMax - anchorMin),
// plus sizeDelta. The position is the point between the anchors picked out by the pivot, plus
// anchoredPosition.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    // Given as x, y, width, height. The origin is minus pivot times size, so a 100 x 50 rectangle
    // with a centred pivot starts at (-50, -25).
    engine::Rect expectedRect;  // local, relative to the pivot
    Vector2 expectedLocal;      // local position in the parent (whose pivot is its centre)
};

}  // namespace

class RectLayoutTest : public UiTest {};

// Parent: 400 x 200 with a centred pivot, so its rectangle spans (-200, -100) .. (200, 100).
TEST_F(RectLayoutTest, AnchorsPivotAndSizeGiveTheRectangleAndPosition) {
    // In "stretch width, top" the width is 400 * 1 + 0 = 400 and the height 200 * 0 + 30 = 30; the
    // pivot (0.5, 1) puts the origin at (-200, -30), and the position is the top edge at 100 minus
    // 5, so 95. In "half anchors" the width is 400 * (0.75 - 0.25) = 200. In "stretch both" the
    // negative size delta shrinks the child to 380 x 190.
    const AnchorCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        {"centred offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, -20},
         {-50, -25, 100, 50},
         {10, -20}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {80, 40}, {5, 6}, {0, 0, 80, 40}, {-195, -94}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {0, 0}, {-80, -40, 80, 40}, {200, 100}},
        {"stretch both", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -95, 380, 190}, {0, 0}},
        {"stretch width, top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5}, {-200, -30, 400, 30}, {0, 95}},
        {"stretch with pivot 0", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 400, 200}, {-200, -100}},
        {"half anchors", {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {0, 0}, {-100, -10, 200, 20}, {0, 0}},
    };
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* child = UiObject("Child", parent);
        auto& rt = RT(child);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt.rect(), c.expectedRect);
        ExpectNear(rt.localPosition(), Vector3(c.expectedLocal.x, c.expectedLocal.y, 0));
        // Reading the anchored position back must return what was written, whatever local position
        // it led to.
        EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition);
        // Destroyed at once so that the shared parent holds one child at a time.
        Object::DestroyImmediate(child);
    }
}

// Corners run from bottom-left through top-left and top-right to bottom-right. The indices belong
// to the rectangle, so after a rotation corner 0 is still its own bottom-left, wherever that now
// lies.
TEST_F(RectLayoutTest, WorldCornersFollowPositionRotationAndScale) {
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    parent->transform().SetLocalPosition({1000, 500, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = UiObject("Child", parent, {100, 50}, {50, 0});
    auto corners = RT(child).GetWorldCorners();
    // Child spans x 0..100, y -25..25 in the parent; doubled and moved.
    ExpectNear(corners[0], {1000, 450, 0});
    ExpectNear(corners[1], {1000, 550, 0});
    ExpectNear(corners[2], {1200, 550, 0});
    ExpectNear(corners[3], {1200, 450, 0});

    child->transform().SetLocalEulerAngles({0, 0, 90});
    corners = RT(child).GetWorldCorners();
    // Turned a quarter anticlockwise about its pivot (parent-local (50, 0) -> world (1100, 500)).
    ExpectNear(corners[0], {1150, 400, 0});
    ExpectNear(corners[2], {1050, 600, 0});
}

TEST_F(RectLayoutTest, ResizingAParentMovesAndResizesStretchedDescendants) {
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    auto* panel = UiObject("Panel", parent);
    RT(panel).SetAnchors({0, 0}, {1, 1});
    // Between stretched anchors the size delta is added to the parent's size, so zero makes the
    // panel exactly as large as its parent.
    RT(panel).SetSizeDelta({0, 0});
    auto* corner = UiObject("Corner", panel, {20, 20});
    RT(corner).SetAnchors({1, 1}, {1, 1});
    // With anchors and pivot both at the top right, the object's position is the panel's top-right
    // corner itself, which makes it a direct probe for the panel's size.
    RT(corner).SetPivot({1, 1});

    ExpectNear(RT(corner).position(), {200, 100, 0});
    // The change is made two levels above the corner and read back with no update call in between.
    RT(parent).SetSizeDelta({600, 300});
    EXPECT_EQ(RT(panel).rect().size(), Vector2(600, 300));
    ExpectNear(RT(corner).position(), {300, 150, 0});
    // The anchored position itself is untouched by the parent's change.
    EXPECT_EQ(RT(corner).anchoredPosition(), Vector2(0, 0));
}

TEST_F(RectLayoutTest, PlainTransformWritesAreReadBackAsAnchoredPosition) {
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    auto* child = UiObject("Child", parent);
    RT(child).SetAnchors({0, 0}, {0, 0});
    // The anchor is the parent's bottom-left corner at (-200, -100), so a local position of (-150,
    // -50) lies (50, 50) away from it.
    RT(child).SetLocalPosition({-150, -50, 0});
    EXPECT_EQ(RT(child).anchoredPosition(), Vector2(50, 50));

    // Re-parenting keeping the world position keeps the object where it is on screen.
    auto* other = UiObject("Other", nullptr, {100, 100});
    other->transform().SetLocalPosition({300, 0, 0});
    Vector3 before = child->transform().position();
    // Passing true keeps the world position, so the anchored position has to be worked out again
    // for the new parent.
    child->transform().SetParent(&other->transform(), true);
    ExpectNear(child->transform().position(), before);
    Vector2 ap = RT(child).anchoredPosition();
    // In the new parent the child is at local x -150 - 300 = -450, and that parent's left edge is
    // at -50, which gives -400. Vertically it is at -50 with the bottom edge also at -50, which
    // gives 0.
    EXPECT_NEAR(ap.x, -150 - 300 + 50, 1e-3f);
    EXPECT_NEAR(ap.y, -50 + 50, 1e-3f);
}

TEST_F(RectLayoutTest, OffsetsAndEdgeInsets) {
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    auto* child = UiObject("Child", parent);
    auto& rt = RT(child);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetOffsetMin({10, 20});
    // The offsets are the distances of the lower-left and upper-right corners from their anchors,
    // so the size is 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140. Setting the upper corner must
    // leave the lower one where it was.
    rt.SetOffsetMax({-30, -40});
    EXPECT_EQ(rt.rect().size(), Vector2(360, 140));
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));

    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_EQ(rt.rect().height, 50);
    // Top edge of the child is 15 below the parent's top edge (y = 100).
    EXPECT_NEAR(rt.GetWorldCorners()[1].y, 85, 1e-3f);

    // Takes the final width, not an amount added to what the anchors span.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(rt.rect().width, 120, 1e-3f);
}

TEST_F(RectLayoutTest, CopiesKeepTheirLayoutUnderANewParent) {
    auto* parent = UiObject("Parent", nullptr, {400, 200});
    auto* child = UiObject("Child", parent, {50, 50}, {10, 20});
    // The copy has to carry the anchors along with the offset. Under the 800 x 600 parent the
    // top-right anchor is at (400, 300), so the copy lands at (410, 320), whereas the original
    // sits at (210, 120).
    RT(child).SetAnchors({1, 1}, {1, 1});
    auto* otherParent = UiObject("Other", nullptr, {800, 600});
    GameObject* copy = GameObject::Instantiate(*child, &otherParent->transform());
    auto& rt = RT(copy);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(10, 20));
    ExpectNear(rt.localPosition(), {410, 320, 0});
}

struct ScalerCase {
    const char* name;
    int screenW, screenH;
    Vector2 reference;
    // 0 follows the width ratio alone, 1 the height ratio alone, and values between blend the two.
    float match;
    float expectedScale;
};

TEST_F(RectLayoutTest, ScalerFactorsAndCanvasSizeFollowTheScreen) {
    // The ratios are screen size over reference size. In the "wider screen" cases they are 4/3 for
    // width and 1 for height, so the result depends on match. In "half size" both are 0.5, and
    // match has no influence.
    const ScalerCase cases[] = {
        {"same as reference", 1080, 1920, {1080, 1920}, 0.5f, 1.0f},
        {"double, width", 2160, 3840, {1080, 1920}, 0.0f, 2.0f},
        {"wider screen, match width", 1440, 1920, {1080, 1920}, 0.0f, 1440.0f / 1080.0f},
        {"wider screen, match height", 1440, 1920, {1080, 1920}, 1.0f, 1.0f},
        // Blend on a log scale: 2^(0.5 * log2(4/3)) = sqrt(4/3).
        {"wider screen, half", 1440, 1920, {1080, 1920}, 0.5f, 1.1547005f},
        {"half size", 540, 960, {1080, 1920}, 0.3f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.screenW, c.screenH);
        auto* o = GameObject::CreateWith<RectTransform>("Canvas");
        auto& scaler = o->AddComponent<CanvasScaler>();
        scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler.referenceResolution = c.reference;
        scaler.matchWidthOrHeight = c.match;
        // Added last, when the scaler already has its settings, because the scale is read straight
        // afterwards with no canvas update in between.
        auto& canvas = o->AddComponent<Canvas>();
        EXPECT_NEAR(canvas.scaleFactor(), c.expectedScale, 1e-4f);
        Vector2 size = RT(o).rect().size();
        // The canvas is measured in its own units, which are screen pixels divided by the scale:
        // at 1.1547 a 1440-pixel width becomes about 1247 units.
        EXPECT_NEAR(size.x, static_cast<float>(c.screenW) / c.expectedScale, 1e-2f);
        EXPECT_NEAR(size.y, static_cast<float>(c.screenH) / c.expectedScale, 1e-2f);
        Object::DestroyImmediate(o);
    }
}

TEST_F(RectLayoutTest, OverlayCanvasPositionsAreScreenPixels) {
    Screen::SetSize(1440, 1920);
    auto* o = GameObject::CreateWith<RectTransform>("Canvas");
    auto& scaler = o->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 1.0f;  // scale 1: the canvas is 1440 units wide
    o->AddComponent<Canvas>();
    auto* topRight = UiObject("TopRight", o, {100, 100});
    RT(topRight).SetAnchors({1, 1}, {1, 1});
    RT(topRight).SetPivot({1, 1});
    ExpectNear(RT(topRight).GetWorldCorners()[2], {1440, 1920, 0});

    // A screen change reaches the canvas at the next update, and the children with it.
    Screen::SetSize(2880, 3840);
    // Needed before the reads below, since the canvas still has the scale of the old screen until
    // it is updated.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(o->GetComponent<Canvas>()->scaleFactor(), 2.0f, 1e-5f);
    ExpectNear(RT(topRight).GetWorldCorners()[2], {2880, 3840, 0});
    // The height ratio is 3840 / 1920 = 2, so the 100-unit square covers 200 pixels and its
    // lower-left corner is at 2880 - 200 and 3840 - 200.
    ExpectNear(RT(topRight).GetWorldCorners()[0], {2680, 3640, 0});
}
