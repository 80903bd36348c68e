/*
 * Tests the two views of the player's lives: the display with its countdown, and the store that
 * gives a life for a video. Lives() writes the life count and the recharge timer to the game, and
 * the next frame delivers the change to the views. The maximum comes from a settings object that a
 * test can alter while the game runs.
 */
#include "economy/CoinsFixture.hpp"

#include "common/StubChallengeConfig.hpp"

#include "engine/ui/CanvasGroup.hpp"
#include "meta/lives/LifeStorePopupView.hpp"
#include "meta/lives/LifeUiView.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::economy_test {
namespace {

class LivesSettings : public test::StubChallengeConfig {
public:
    int32_t MaxLifeAmount() const override { return maximum; }
    int32_t RechargeSeconds() const override { return 600; }
    // Left writable so that one test can go through several maximums; the config holds a pointer
    // to this object and sees the new value.
    int32_t maximum = 5;
};

// The game's systems that deliver the Life events, the challenge settings, and the lives as a test sets them.
class LifeViews : public CoinsFixture {
protected:
    void SetUp() override {
        CoinsFixture::SetUp();
        // Set before Start(), so the systems never run without challenge settings.
        contexts->config->ReplaceChallengeConfig(&settings);
        Start();
    }
    // An empty timer means that no recharge is running. The component is removed only if it
    // exists, so the call also works when there was no timer before.
    void Lives(int lives, std::optional<float> timer) {
        game().ReplaceLife(lives);
        if (timer)
            game().ReplaceLifeTimer(*timer);
        else if (game().hasLifeTimer())
            game().RemoveLifeTimer();
    }
    engine::GameObject& UiObject(const char* name) {
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name);
        object->transform().SetParent(&canvasObject->transform(), false);
        return *object;
    }
    LifeStorePopupView& Store() {
        engine::GameObject& object = UiObject("LifeStore");
        LifeStorePopupView::BuildPrefab(object);
        auto* view = object.GetComponent<LifeStorePopupView>();
        // The view is linked to a new entity before its listeners are added, and each call builds
        // a separate store.
        view->Link(*contexts, *game().CreateEntity());
        view->AddListeners();
        return *view;
    }
    static std::string Text(WidgetRef<UiLabel>& label, engine::Component& owner) {
        return label.Get(owner.gameObject())->Text();
    }
    LivesSettings settings;
};

TEST(LifeCountdown, MinutesAndSecondsRoundedUpWithoutTheHours) {
    const std::pair<float, const char*> cases[] = {{3723.0f, "02:03"}, {600.0f, "10:00"}, {59.2f, "01:00"},
                                                   {0.0f, "00:00"},    {0.4f, "00:01"},   {-3.0f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LifeUiView::CountdownText(seconds), text) << seconds;
}

TEST_F(LifeViews, TheDisplayCountsLivesAndShowsTheCountdownOrFull) {
    Lives(3, 125.0f);
    // Built after the lives are set, the display shows 3 at once, without a frame in between.
    LifeUiView& display = LifeUiView::Build(UiObject("Lives"));
    EXPECT_EQ(Text(display.LifeLabel, display), "3");
    EXPECT_EQ(display.CurrentValue(), 3);
    game().ReplaceLifeTimer(124.5f);
    Frame();
    // 124.5 s rounds up to 125, which is 2 minutes and 5 seconds.
    EXPECT_EQ(Text(display.TimerLabel, display), "02:05");
    // The countdown is finished text, while the full state below uses a key to be translated, so
    // the flag has to switch with the state.
    EXPECT_FALSE(display.TimerLabel.Get(display.gameObject())->IsLocalizable);

    // Up by two over a second, the heart pulsing; the last life ends the recharge and the label says full.
    Lives(5, std::nullopt);
    Frame();
    bool pulsed = false;
    for (int i = 0; i < 30; ++i, Frame()) pulsed |= display.ScaleSequence().IsActive();
    EXPECT_TRUE(pulsed);
    // Together with the 30 frames above this passes the one second that the count takes.
    Run(0.6f);
    EXPECT_EQ(Text(display.LifeLabel, display), "5");
    UiLabel* timer = display.TimerLabel.Get(display.gameObject());
    EXPECT_TRUE(timer->IsLocalizable);
    EXPECT_EQ(timer->LocalizeTextKey(), "Life.Store.GetButton.Title.Full");

    // Down without a pulse (once the last pulse is over).
    Run(0.5f);
    ASSERT_FALSE(display.ScaleSequence().IsActive());
    Lives(1, 600.0f);
    Frame();
    pulsed = false;
    for (int i = 0; i < 70; ++i, Frame()) pulsed |= display.ScaleSequence().IsActive();
    EXPECT_FALSE(pulsed);
    EXPECT_EQ(Text(display.LifeLabel, display), "1");
}

TEST_F(LifeViews, ADisplayMadeBeforeTheLivesLoadedStartsAtTheFirstValue) {
    LifeUiView& display = LifeUiView::Build(UiObject("Lives"));
    EXPECT_FALSE(display.CurrentValue());
    Lives(2, 300.0f);
    // A single frame is enough: the first value is taken over as it is, with no count up from
    // zero.
    Frame();
    EXPECT_EQ(display.CurrentValue(), 2);
    EXPECT_EQ(Text(display.LifeLabel, display), "2");
}

TEST_F(LifeViews, TheStoreGivesALifeForTheVideoAndGreysOutWhenFull) {
    struct Case {
        int maximum;
        int lives;
        bool timerAfter;  // the recharge still runs after the rewarded life
    };
    // At the shipped maximum a fifth life fills the lives; at 8 the recharge goes on.
    for (const Case c : {Case{5, 4, false}, Case{8, 4, true}, Case{3, 2, false}}) {
        SCOPED_TRACE(c.maximum);
        settings.maximum = c.maximum;
        Lives(c.lives, 200.0f);
        Frame();
        LifeStorePopupView& store = Store();
        UiButton* button = store.GetButton.Get(store.gameObject());
        EXPECT_TRUE(button->IsInteractable);
        EXPECT_EQ(store.LifeCanvas.Get(store.gameObject())->alpha(), 1.0f);

        // No ad service runs here: the video fails, the button comes back and no life is given.
        button->InvokeButtonClick();
        Frame();
        EXPECT_TRUE(button->IsInteractable);
        EXPECT_EQ(game().life().Value, c.lives);

        // Called directly in place of a video that was watched to the end. Life and timer change
        // within the call, while the button, label and canvas follow on the next frame.
        store.OnGetResult(true);
        EXPECT_EQ(game().life().Value, c.lives + 1);
        EXPECT_EQ(game().hasLifeTimer(), c.timerAfter);
        Frame();
        const bool full = c.lives + 1 >= c.maximum;
        EXPECT_EQ(button->IsInteractable, !full);
        EXPECT_EQ(store.FullLabel.Get(store.gameObject())->gameObject().activeSelf(), full);
        EXPECT_EQ(store.LifeCanvas.Get(store.gameObject())->alpha(), full ? 0.0f : 1.0f);
        // A failed result must leave the count alone, even right after a rewarded one.
        store.OnGetResult(false);
        EXPECT_EQ(game().life().Value, c.lives + 1);
        // Every case opens its own store, so this one is cleaned up before the next is built.
        store.Cleanup(false);
    }
}

}  // namespace
}  // namespace corvane::economy_test
