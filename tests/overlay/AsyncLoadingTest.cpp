/*
 * Checks the loading overlay through its whole life: opened by a flag on the app context, faded by
 * simulated time, closed by its owner or by its own button, then reused from a pool. Request sets
 * the flag and its options and runs one frame, in which the system opens the view; Wait then moves
 * the tweens on. The popup made in SetUp lies under the overlay, so the back key shows whether
 * input is blocked: the popup stays while the overlay is up and closes once it has gone. The count
 * of back actions taken at the end of SetUp is the baseline for that block.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/app/AppEntity.hpp"
#include "tween/Tweens.hpp"
#include "overlay/OverlayFixture.hpp"
#include "ui/modal/AsyncLoadingSystem.hpp"
#include "ui/modal/AsyncLoadingView.hpp"

namespace corvane::overlay_test {
namespace {

// The overlay over a popup that the back key would close, with the theme's overlay colours.
class AsyncLoadingTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        theme._asyncLoadingBackground.Color = engine::Color(0.1f, 0.2f, 0.3f, 0.9f);
        theme._asyncLoadingOuterColor = engine::Color(0.3f, 0.7f, 0.9f, 1.0f);
        theme._asyncLoadingFadeInDuration = 0.5f;
        theme._uiImageButton.UpColor = engine::Color(0.8f, 0.8f, 0.8f, 1.0f);
        AsyncLoadingView::RegisterPrefab();
        asyncLoading = std::make_shared<AsyncLoadingSystem>(*contexts);
        goBack = std::make_shared<GoBackSystem>(*contexts);
        // Within a frame the back key is handled before the overlay system runs, so a press meets
        // the back actions left by earlier frames.
        Build([this] {
            goBack->Execute();
            asyncLoading->Execute();
        });
        goBack->Initialize();
        // The overlay sits in the canvas's unsafe foreground, beside the content: the canvas is the root.
        engine::Transform* top = &AppCanvas()->gameObject().transform();
        while (top->parent() != nullptr) top = top->parent();
        engine::GameObject& canvas = top->gameObject();
        canvas.AddComponent<engine::Canvas>().UpdateRect();
        canvas.AddComponent<engine::GraphicRaycaster>();
        // The popup has to be open and settled before the count below is taken, so that its own
        // back action is part of the baseline and the overlay shows up as exactly one more.
        popup = F::CreateAppPopup(game(), "UiPopup A");
        Settle();
        backActions = BackActions();
    }

    using F = ViewGameContextExtension;

    // Sets the flag (with the request's options) and runs the frame that opens the overlay.
    AsyncLoadingView* Request(bool fadeIn, bool cancelable) {
        // The flag comes first, because the entity that carries it is then fetched to take the
        // options. Both options are in place before the frame runs, so the system never sees a
        // request with half its settings.
        contexts->app->isAsyncLoading(true);
        AppEntity* request = contexts->app->asyncLoadingEntity();
        request->isAsyncLoadingFadeIn(fadeIn);
        request->isCancelable(cancelable);
        Frame();
        return Overlay();
    }
    // The linked overlay, if one is up.
    AsyncLoadingView* Overlay() {
        // Entities without this view are passed over, and so is one already marked destroyed, so
        // an overlay that is on its way out does not count as up.
        for (GameEntity* entity : game().GetEntities())
            if (auto* view = ViewOf<AsyncLoadingView>(entity); view != nullptr && !entity->isDestroyed()) return view;
        return nullptr;
    }
    // A pool entity that does not exist yet counts as zero, the same as an empty pool.
    std::size_t Pooled() {
        GameEntity* pool = game().GetEntityWithObjectPool(AsyncLoadingView::PrefabName);
        return pool != nullptr ? pool->objectPool().Value->Count() : 0;
    }
    static engine::GameObject& Part(AsyncLoadingView& view, const char* name) { return *Find(view.gameObject(), name); }
    static UiImage& ImageOf(AsyncLoadingView& view, const char* name) {
        return *Part(view, name).GetComponent<UiImage>();
    }
    // Time passes in frames of 0.1 s.
    static void Wait(float seconds) { engine::FrameHost::Instance().Step(seconds); }

    std::shared_ptr<AsyncLoadingSystem> asyncLoading;
    GameEntity* popup = nullptr;
    std::size_t backActions = 0;
};

TEST_F(AsyncLoadingTest, WithoutFlagsItShowsAtOnceAndTheBackKeyDoesNothing) {
    AsyncLoadingView* overlay = Request(false, false);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeInHierarchy());
    EXPECT_TRUE(Part(*overlay, "Logo").activeSelf());
    EXPECT_EQ(ImageOf(*overlay, "Logo").Color(), theme._asyncLoadingOuterColor);
    EXPECT_EQ(ImageOf(*overlay, "Background").Color(), theme._asyncLoadingBackground.Color);
    EXPECT_EQ(BackActions(), backActions + 1);

    Back();
    EXPECT_TRUE(popup->isEnabled()) << "the popup under the overlay stays";
    // 90 steps of 0.1 s make 9 s, well past the 7 s after which a cancelable overlay shows its
    // button. The button is therefore missing because of the option and not for lack of time.
    for (int i = 0; i < 90; ++i) Wait(0.1f);
    EXPECT_FALSE(Part(*overlay, "CloseButton").activeSelf()) << "no close button without Cancelable";

    // The owner clears the flag: the overlay is back in its pool in that frame, and back works again.
    contexts->app->isAsyncLoading(false);
    Frame();
    EXPECT_EQ(Overlay(), nullptr);
    // The view pointer can still be read here because closing returns the object to the pool,
    // inactive, instead of destroying it.
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(Pooled(), 1u);
    EXPECT_EQ(BackActions(), backActions);
    Back();
    EXPECT_FALSE(popup->isEnabled()) << "the back key works again";
}

TEST_F(AsyncLoadingTest, ACancelableOverlayFadesItsCloseButtonInAfterSevenSecondsAndItClearsTheFlag) {
    AsyncLoadingView* overlay = Request(false, true);
    ASSERT_NE(overlay, nullptr);
    engine::GameObject& close = Part(*overlay, "CloseButton");
    UiImage& closeImage = ImageOf(*overlay, "CloseButton");
    // Read while the button is still hidden; the fade has to end on this colour again, which is
    // compared at the end.
    const engine::Color linked = closeImage.Color();
    // The waits add up to 6.9 s here and to 7.05 s after the next one, which puts the button just
    // into its 1 s fade. The 0.4 s after that reaches about 7.45 s, near half alpha, and the last
    // 0.8 s reaches 8.25 s, past the end. The bounds are loose because frames do not land exactly
    // on these times.
    for (int i = 0; i < 69; ++i) Wait(0.1f);
    EXPECT_FALSE(close.activeSelf()) << "not before 7 s";
    Wait(0.15f);
    ASSERT_TRUE(close.activeSelf());
    EXPECT_LT(closeImage.Alpha(), 0.2f);
    EXPECT_NEAR(closeImage.Color().r, theme._uiImageButton.UpColor.r, 0.05f);
    Wait(0.4f);
    EXPECT_GT(closeImage.Alpha(), 0.3f);
    EXPECT_LT(closeImage.Alpha(), 0.75f) << "half way through the 1 s fade";
    for (int i = 0; i < 8; ++i) Wait(0.1f);
    EXPECT_FLOAT_EQ(closeImage.Alpha(), 1.0f);
    EXPECT_NEAR(closeImage.Color().r, linked.r, 1e-4f);

    // Tap runs a single frame, so the checks below require the press, the cleared flag and the
    // return to the pool to happen in that one frame.
    Tap(close);
    EXPECT_FALSE(contexts->app->isAsyncLoading());
    EXPECT_EQ(Overlay(), nullptr) << "back in its pool in the frame of the press";
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(Pooled(), 1u);
    EXPECT_EQ(BackActions(), backActions);

    // The next request reuses the pooled overlay, without the close button of the last one.
    AsyncLoadingView* again = Request(false, false);
    EXPECT_EQ(again, overlay);
    EXPECT_FALSE(close.activeSelf());
    // 8 s passes the 7 s mark again, so a delayed fade left over from the first use would show the
    // button here.
    for (int i = 0; i < 80; ++i) Wait(0.1f);
    EXPECT_FALSE(close.activeSelf());
}

TEST_F(AsyncLoadingTest, AFadingOverlayShowsItsLogoAfterTheBackground) {
    AsyncLoadingView* overlay = Request(true, false);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(Part(*overlay, "Logo").activeSelf());
    EXPECT_LT(ImageOf(*overlay, "Background").Alpha(), 0.1f);
    // The waits follow the theme's fade of 0.5 s. Five steps bring the background to its alpha of
    // 0.9, 0.05 s more lets the logo start, and another 0.6 s outlasts the logo's own fade.
    for (int i = 0; i < 5; ++i) Wait(0.1f);
    EXPECT_NEAR(ImageOf(*overlay, "Background").Alpha(), theme._asyncLoadingBackground.Color.a, 0.05f);
    Wait(0.05f);
    EXPECT_TRUE(Part(*overlay, "Logo").activeSelf());
    EXPECT_LT(ImageOf(*overlay, "Logo").Alpha(), 0.3f);
    for (int i = 0; i < 6; ++i) Wait(0.1f);
    EXPECT_FLOAT_EQ(ImageOf(*overlay, "Logo").Alpha(), 1.0f);
}

TEST_F(AsyncLoadingTest, AnOverlayLinkedAfterTheFlagWentGoesBackToItsPoolAtOnce) {
    const int tweens = tween::Tweens::ActiveCount();
    // The overlay is created directly while the flag is unset, which stands for a view that links
    // only after its request has ended.
    GameEntity* late = F::CreateUnsafeForegroundCanvasView(game(), &catalogs->AsyncLoading.AsyncLoadingRef, true);
    // The entity may be gone after the frame, so it is asked for through a handle and the raw
    // pointer is not read again.
    const ecs::EntityHandle<GameEntity> handle(late);
    Frame();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Pooled(), 1u);
    EXPECT_EQ(BackActions(), backActions) << "no back-key block left behind";
    EXPECT_EQ(tween::Tweens::ActiveCount(), tweens) << "no fade, no close button";
    Back();
    EXPECT_FALSE(popup->isEnabled()) << "the back key works again";
}

}  // namespace
}  // namespace corvane::overlay_test
