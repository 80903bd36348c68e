/*
 * Runs screens and popups through creation, stacking, the back key, hiding and pooling, and checks
 * each step by what it leaves on the view: anchors, alpha, listener counts and the number of back
 * actions. BuildAll has to come first, because it wires the systems and the canvas. After that,
 * Frame stops inside an animation and Settle runs past its end, so a check between the two sees a
 * transition half done. Entities are closed by the back key or by setting isDestroyed, and the
 * hide then plays over the following frames.
 */
#include "PresentersFixture.hpp"

namespace corvane::presenters_test {
namespace {

using F = ViewGameContextExtension;

// Anchors are fractions of the parent, so x = 1 is one full width to the right. The entity must
// already have its view, hence a Frame or Settle before each use.
engine::Vector2 AnchorMin(GameEntity* entity) { return Rect(ViewObject(entity)).anchorMin(); }
engine::Vector2 AnchorMax(GameEntity* entity) { return Rect(ViewObject(entity)).anchorMax(); }

TEST_F(PresentersTest, AScreenSlidesInThenListensAndPushesTheOneUnderItOutToTheLeft) {
    BuildAll();
    GameEntity* a = F::CreateAppScreen(game(), "UiScreen A");
    Frame();
    // The theme's slide is linear over 0.4 s, so x stays above 0.9 only while less than 0.04 s of
    // it has run. A longer wait before this line would break the check.
    EXPECT_GT(AnchorMin(a).x, 0.9f) << "a new screen comes in from one width to the right";
    EXPECT_EQ(Of<CountingDelegate>(a).added, 0) << "no listener works during the slide";
    Settle();
    EXPECT_EQ(AnchorMin(a), UiScreen::ShowAnchorMin());
    EXPECT_EQ(AnchorMax(a), UiScreen::ShowAnchorMax());
    EXPECT_EQ(Of<CountingDelegate>(a).added, 1);
    EXPECT_EQ(BackActions(), 1u) << "a screen with an active back button can go back";

    GameEntity* b = F::CreateAppScreen(game(), "UiScreen B");
    Settle();
    EXPECT_EQ(AnchorMin(b), UiScreen::ShowAnchorMin());
    EXPECT_EQ(AnchorMax(a), UiScreen::SuspendAnchorMax());
    EXPECT_FALSE(ViewOf<IView>(a)->gameObject().activeSelf());
    EXPECT_EQ(BackActions(), 2u) << "a suspended screen keeps its back action";
}

TEST_F(PresentersTest, TheBackKeyClosesThePopupFirstThenTheScreen) {
    BuildAll();
    GameEntity* screen = F::CreateAppScreen(game(), "UiScreen A");
    Settle();
    GameEntity* popup = F::CreateAppPopup(game(), "UiPopup A");
    Settle();
    ASSERT_EQ(BackActions(), 2u);
    Back();
    // The entity is gone in the frame of the key press, while its view is still hiding. The count
    // of back actions is therefore read only after Settle.
    EXPECT_FALSE(popup->isEnabled()) << "the popup's action was the last entry";
    EXPECT_TRUE(screen->isEnabled());
    Settle();
    EXPECT_EQ(BackActions(), 1u);
    Back();
    EXPECT_FALSE(screen->isEnabled());
    Settle();
    EXPECT_EQ(BackActions(), 0u);
    Back();  // an empty list: nothing happens
}

TEST_F(PresentersTest, APopupWithAnInactiveOrMissingBackButtonBlocksTheBackKey) {
    BuildAll();
    GameEntity* screen = F::CreateAppScreen(game(), "UiScreen A");
    Settle();
    GameEntity* popup = F::CreateAppPopup(game(), "UiPopup NoBack");
    Settle();
    EXPECT_EQ(Errors().size(), 1u) << "one authoring error for the missing back button";
    // Pressed twice to show that the blocker is not used up by the first press, which would let
    // the second one close the screen.
    Back();
    Back();
    EXPECT_TRUE(popup->isEnabled());
    EXPECT_TRUE(screen->isEnabled());
    popup->isDestroyed(true);
    Settle();
    EXPECT_EQ(BackActions(), 1u) << "the hide removed the blocker, not the screen's action";
}

TEST_F(PresentersTest, HidingAPopupDuringItsShowNeverAttachesItsListeners) {
    BuildAll();
    GameEntity* popup = F::CreateAppPopup(game(), "UiPopup A");
    Frame(5);
    // Fetched while the entity still leads to its view. The reference is good only until the
    // hidden view is cleaned up, so its last read comes one frame after the destroy, before
    // Settle.
    engine::CanvasGroup& group = Of<engine::CanvasGroup>(popup);
    const float alphaWhenHidden = group.alpha();
    EXPECT_GT(alphaWhenHidden, 0.0f);
    EXPECT_LT(alphaWhenHidden, 1.0f);
    engine::ObjectRef<engine::GameObject> object(&ViewOf<IView>(popup)->gameObject());
    popup->isDestroyed(true);
    Frame();
    EXPECT_LE(group.alpha(), alphaWhenHidden) << "the hide starts where the show stood";
    Settle();
    // The view and its own counter no longer exist here, so the static total is the one that can
    // still be read.
    EXPECT_EQ(CountingDelegate::totalAdded, 0);
    EXPECT_FALSE(object) << "hidden, then cleaned up";
}

TEST_F(PresentersTest, WithoutAnimationAPopupShowsAndHidesAtOnceButSuspendsOverTheThemeDuration) {
    BuildAll();
    engine::Resources::Register<engine::GameObject>("UiPopup Still", [this] {
        // Clones the ordinary popup template and changes only Animate, so any difference in
        // behaviour comes from that flag. The copy stays under the inactive holder, and the empty
        // deleter keeps the shared pointer from deleting it.
        auto object = engine::Resources::Load<engine::GameObject>("UiPopup A");
        engine::GameObject* copy = engine::GameObject::Instantiate(*object, &holder->transform());
        copy->SetName("UiPopup Still");
        copy->GetComponent<UiPopup>()->Animate = false;
        return std::shared_ptr<engine::GameObject>(copy, [](engine::GameObject*) {});
    });
    GameEntity* first = F::CreateAppPopup(game(), "UiPopup Still");
    Frame();
    engine::CanvasGroup& group = Of<engine::CanvasGroup>(first);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(Of<CountingDelegate>(first).added, 1);
    F::CreateAppPopup(game(), "UiPopup B");
    Frame();
    EXPECT_GT(group.alpha(), 0.0f) << "the suspend takes the theme's time";
    Settle();
    EXPECT_EQ(group.alpha(), 0.0f);
}

TEST_F(PresentersTest, PooledPresentersShownAgainStartFromWhereTheirLastHideEnded) {
    BuildAll();
    GameEntity* popup = F::CreateAppPopup(game(), "UiPopup A");
    // Marked before the destroy, so that the hide ends in the pool; the second pair is marked
    // again because those are new entities.
    popup->isPooled(true);
    GameEntity* screen = F::CreateAppScreen(game(), "UiScreen A");
    screen->isPooled(true);
    Settle();
    engine::GameObject* popupObject = &ViewOf<IView>(popup)->gameObject();
    engine::GameObject* screenObject = &ViewOf<IView>(screen)->gameObject();
    popup->isDestroyed(true);
    screen->isDestroyed(true);
    Settle();
    ASSERT_EQ(BackActions(), 0u);

    GameEntity* popupAgain = F::CreateAppPopup(game(), "UiPopup A");
    popupAgain->isPooled(true);
    GameEntity* screenAgain = F::CreateAppScreen(game(), "UiScreen A");
    screenAgain->isPooled(true);
    Frame();
    ASSERT_EQ(&ViewOf<IView>(popupAgain)->gameObject(), popupObject) << "from the pool";
    ASSERT_EQ(&ViewOf<IView>(screenAgain)->gameObject(), screenObject);
    // One frame into the new show. A view that kept its shown state would still have alpha 1 here,
    // and the screen's anchor would be at 0 instead of beyond 0.5.
    EXPECT_LT(popupObject->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    EXPECT_LT(popupObject->transform().localScale().x, 0.9f);
    EXPECT_GT(AnchorMin(screenAgain).x, 0.5f) << "a pooled screen comes in from the right again";
}

}  // namespace
}  // namespace corvane::presenters_test
