/*
 * Checks the drag that closes a screen and the dimmer that sits behind the top popup. The swipe
 * tests call the area's drag handlers directly with hand-made pointer data, then let the animation
 * settle and read the anchors, the listeners and the screen underneath. The dimmer tests place a
 * dimmer beside the popups and follow its sibling index, active state and alpha as popups come and
 * go.
 */
#include "PresentersFixture.hpp"
#include "engine/input/PointerEventData.hpp"
#include "ui/widgets/UiBackground.hpp"

namespace corvane::presenters_test {
namespace {

using F = ViewGameContextExtension;

float AnchorMinX(GameEntity* entity) { return Rect(ViewObject(entity)).anchorMin().x; }

BackAreaView& AreaOf(GameEntity* screen) { return *ViewObject(screen).GetComponentInChildren<BackAreaView>(true); }

// A finger on the swipe area: begins at x 100, drags `fraction` of the reference width to the right, and
// lifts after a last movement of `release` pixels.
void Swipe(BackAreaView& area, float fraction, float release) {
    // One event object serves the whole gesture, so position adds up while delta holds just the
    // latest movement. With fraction 0.5 and release 0 the finger goes from 100 to 640, a drag of
    // 540 out of the 1080 pixels the fixture sets as screen width.
    engine::PointerEventData data;
    data.position = {100, 960};
    area.OnBeginDrag(data);
    data.delta = {fraction * 1080, 0};
    data.position.x += data.delta.x;
    area.OnDrag(data);
    // Replaces the drag's delta, so the release is judged by the last movement alone and not by
    // the distance covered.
    data.delta = {release, 0};
    data.position.x += release;
    area.OnEndDrag(data);
}

// name becomes the test's suffix, so it may hold only letters and digits. closes is the expected
// outcome.
struct SwipeCase {
    const char* name;
    float fraction;
    float release;
    bool closes;
};

class SwipeTest : public PresentersTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, ReleasingClosesOrSnapsBack) {
    const SwipeCase& c = GetParam();
    BuildAll();
    GameEntity* under = F::CreateAppScreen(game(), "UiScreen A");
    Settle();
    GameEntity* top = F::CreateAppScreen(game(), "UiScreen B");
    Settle();
    Swipe(AreaOf(top), c.fraction, c.release);
    Settle();
    EXPECT_EQ(top->isEnabled(), !c.closes);
    if (c.closes) {
        EXPECT_EQ(AnchorMinX(under), 0.0f) << "the screen under it is back";
        EXPECT_TRUE(ViewOf<IView>(under)->gameObject().activeSelf());
    } else {
        EXPECT_EQ(AnchorMinX(top), 0.0f) << "snapped back";
        // The first time was at the end of the slide-in, the second after the snap-back.
        EXPECT_EQ(Of<CountingDelegate>(top).added, 2) << "listeners on again after the snap-back";
        EXPECT_FALSE(ViewOf<IView>(under)->gameObject().activeSelf()) << "the one under it is suspended again";
    }
}

// A last movement to either side decides by its direction: +12 closes after a tenth of the width,
// -12 snaps back even from 0.8. With no last movement the distance decides, and exactly half
// already closes.
INSTANTIATE_TEST_SUITE_P(Cases, SwipeTest,
                         ::testing::Values(SwipeCase{"StillJustBeforeHalf", 0.49f, 0, false},
                                           SwipeCase{"StillAtHalf", 0.5f, 0, true},
                                           SwipeCase{"StillMovingRight", 0.1f, 12, true},
                                           SwipeCase{"MovingLeftPastHalf", 0.8f, -12, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentersTest, TwoSwipesInARowEachMoveTheScreen) {
    BuildAll();
    GameEntity* screen = F::CreateAppScreen(game(), "UiScreen A");
    Settle();
    BackAreaView& area = AreaOf(screen);
    Swipe(area, 0.3f, -5);
    Settle();
    ASSERT_EQ(AnchorMinX(screen), 0.0f);
    engine::PointerEventData data;
    data.position = {100, 960};
    area.OnBeginDrag(data);
    // Only position changes here and delta stays zero, so the screen has to follow the distance
    // from where the drag began: 100 to 424 is 324 pixels, 0.3 of 1080.
    data.position.x += 0.3f * 1080;
    area.OnDrag(data);
    EXPECT_NEAR(AnchorMinX(screen), 0.3f, 1e-3f) << "the second gesture builds a new drag";
    // 0.3 is short of half, so it is this movement to the right that closes the screen.
    data.delta = {10, 0};
    area.OnEndDrag(data);
    Settle();
    EXPECT_FALSE(screen->isEnabled()) << "a single screen closes, leaving the stack empty";
    EXPECT_TRUE(contexts->app->GetEntityWithModalStack(ModalCategory::Screen)->modalStack().Value->empty());
}

// A dimmer among the app canvas' popups: its UiPopupBackground on the object, the background image below.
class DimmerTest : public PresentersTest {
protected:
    // Must get the same parent as the popups, since the sibling indices are compared. UiObject has
    // already added the UiElement, so it is fetched here and not added again.
    UiPopupBackground& MakeDimmer(engine::Transform& parent) {
        engine::GameObject& object = UiObject("Dimmer", &parent);
        engine::GameObject& image = UiObject("Background", &object.transform());
        image.GetComponent<UiElement>()->IsThemeable = false;
        image.AddComponent<engine::Image>();
        image.AddComponent<UiImage>();
        UiBackground& background = image.AddComponent<UiBackground>();
        background.Style = UiBackgroundStyle::PopupBackground;
        UiPopupBackground& dimmer = object.AddComponent<UiPopupBackground>();
        dimmer.Background = &background;
        return dimmer;
    }
    static float Alpha(UiPopupBackground& dimmer) { return dimmer.Background.Get(dimmer.gameObject())->Color().a; }
};

TEST_F(DimmerTest, FollowsThePopupStackRightBehindTheTopPopup) {
    BuildAll();
    // This popup serves only to find the transform that popups are placed under. The parent is
    // read before the popup is destroyed, and Settle leaves the stack empty for the new dimmer.
    GameEntity* first = F::CreateAppPopup(game(), "UiPopup A");
    Frame();
    engine::Transform& parent = *ViewOf<IView>(first)->gameObject().transform().parent();
    first->isDestroyed(true);
    Settle();
    UiPopupBackground& dimmer = MakeDimmer(parent);
    EXPECT_FALSE(dimmer.gameObject().activeSelf());

    GameEntity* a = F::CreateAppPopup(game(), "UiPopup A");
    Frame();
    EXPECT_TRUE(dimmer.gameObject().activeSelf());
    engine::Transform& aObject = ViewOf<IView>(a)->gameObject().transform();
    EXPECT_EQ(dimmer.transform().GetSiblingIndex() + 1, aObject.GetSiblingIndex()) << "right behind the popup";
    Settle();
    // 0.6 is the alpha of the popup background colour set in the fixture's theme.
    EXPECT_FLOAT_EQ(Alpha(dimmer), 0.6f);

    GameEntity* b = F::CreateAppPopup(game(), "UiPopup B");
    // Set before the first frame after creation, so the flag is in place when the popup is shown.
    // The dimmer then fades from 0.6 to 0 although a popup is on top.
    b->isHidePopupBackground(true);
    Frame();
    EXPECT_TRUE(dimmer.gameObject().activeSelf()) << "fading out";
    Settle();
    EXPECT_FLOAT_EQ(Alpha(dimmer), 0.0f);

    b->isDestroyed(true);
    Settle();
    // With b gone, a is the top popup again, and it never had the hide flag.
    EXPECT_FLOAT_EQ(Alpha(dimmer), 0.6f) << "back behind the popup under it";
    a->isDestroyed(true);
    Frame();
    // Switching the object off at once would cut the fade short, so it goes inactive only after
    // the last popup's fade has ended.
    EXPECT_TRUE(dimmer.gameObject().activeSelf()) << "the fade runs first";
    Settle();
    EXPECT_FALSE(dimmer.gameObject().activeSelf());
}

}  // namespace
}  // namespace corvane::presenters_test
