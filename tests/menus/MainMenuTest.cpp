// The main menu of the shipped game: its first show, the play button, the privacy reminder and its buttons.

#include "menus/MenusFixture.hpp"

#include <memory>

#include "consent/standins/GdprOptOutPopup.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "level/round/PauseButton.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/consent/GdprService.hpp"
#include "services/rating/AppRating.hpp"
#include "services/standins/AdService.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/modal/UiPopupBackground.hpp"

namespace corvane::menus_test {
namespace {

float MenuSlide() { return MenusTest::Rect(MenusTest::Menu()->gameObject()).anchorMin().x; }

// Pauses a running round through the HUD's pause button; the menu comes back.
void PauseThroughTheHud() {
    UiButtonBase* pause = nullptr;
    MenusTest::StepUntil(
        [&] {
            auto* view = engine::GameObject::FindObjectOfType<PauseButton>();
            pause = view ? view->Button.Get(view->gameObject()) : nullptr;
            return MenusTest::Listening(pause);
        },
        600);
    ASSERT_TRUE(MenusTest::Listening(pause));
    MenusTest::Tap(pause->gameObject());
}

TEST_F(MenusTest, AReturningPlayersFirstMenuAppearsAtOnceAndLaterMenusSlide) {
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "a returning player" : "a first session");
        TearDown();
        SetUp();
        if (returning) {
            engine::PlayerPrefsStore::Instance().SetInt(InitFirstSessionLoader::FirstSessionKey, 0);
            ASSERT_TRUE(engine::PlayerPrefsStore::Instance().Save());
        }
        StartGame();
        // The frame the menu is shown in: completed at once, or one frame into its slide.
        StepUntil([] { return Menu() != nullptr; }, 900);
        ASSERT_NE(Menu(), nullptr);
        if (returning)
            EXPECT_EQ(MenuSlide(), 0.0f);
        else
            EXPECT_GT(MenuSlide(), 0.0f);
        EXPECT_EQ(Listening(Button(Menu(), Menu()->PlayButton)), returning);
        EXPECT_TRUE(Contexts::sharedInstance().app->isGameReady());

        // Play starts the round and the menu closes; the pause brings it back, sliding this time.
        WaitUntilListening(Menu()->PlayButton);
        Tap(Button(Menu(), Menu()->PlayButton)->gameObject());
        EXPECT_TRUE(Menu() == nullptr) << "the menu closes as the round starts";
        PauseThroughTheHud();
        StepUntil([] { return Menu() != nullptr; }, 60);
        ASSERT_NE(Menu(), nullptr);
        EXPECT_GT(MenuSlide(), 0.0f);
        EXPECT_TRUE(Contexts::sharedInstance().gameState->isPause());

        // Play on the paused game only ends the pause; the menu closes through that.
        WaitUntilListening(Menu()->PlayButton);
        Tap(Button(Menu(), Menu()->PlayButton)->gameObject());
        EXPECT_FALSE(Contexts::sharedInstance().gameState->isPause());
        EXPECT_FALSE(Contexts::sharedInstance().gameState->isStartRound());
        EXPECT_TRUE(Menu() == nullptr);
        EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    }
}

TEST_F(MenusTest, ThePlayButtonPulsesWhileTheMenuIsOpen) {
    Boot();
    const tween::Tween pulse = Menu()->PlayButtonTween();
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(pulse.Loops(), -1);
    const engine::Transform& play = Button(Menu(), Menu()->PlayButton)->transform();
    float smallest = 2.0f, largest = 0.0f;
    for (int i = 0; i < 45; ++i) {
        Wait(FrameSeconds);
        smallest = std::min(smallest, play.localScale().x);
        largest = std::max(largest, play.localScale().x);
    }
    EXPECT_NEAR(smallest, 0.95f, 0.01f);
    EXPECT_NEAR(largest, 1.0f, 0.01f);
}

// The reminder's consent service and the ads switch, set for each case.
class ReminderTest : public MenusTest {
protected:
    void Consent(GdprStatus advertising, GdprStatus analytics) {
        gdpr = std::make_unique<GdprService>();
        gdpr->GdprAdvertising(advertising);
        gdpr->GdprAnalytics(analytics);
        // The consent flow announces a change; the menu re-reads it.
        Contexts::sharedInstance().app->CreateEntity()->isGdprConsentUpdated(true);
        engine::FrameHost::Instance().Step();
    }
    UiButtonBase* Reminder() { return Button(Menu(), Menu()->GdprReminderButton); }
    engine::CanvasGroup& Group() { return *Menu()->GdprReminderButtonCanvasGroup.Get(Menu()->gameObject()); }
    engine::Vector2 Position() { return Rect(Reminder()->gameObject()).anchoredPosition(); }

    std::unique_ptr<GdprService> gdpr;
};

TEST_F(ReminderTest, ShowsOnlyWhileAdsRunAndAConsentIsRefusedFadingInAfterTwoSeconds) {
    struct Case {
        const char* name;
        GdprStatus advertising, analytics;
        bool adsDisabled;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"both consents given", GdprStatus::OptIn, GdprStatus::OptIn, false, false},
        {"not affected", GdprStatus::NotAffected, GdprStatus::NotAffected, false, false},
        {"advertising refused", GdprStatus::OptOut, GdprStatus::OptIn, false, true},
        {"analytics refused", GdprStatus::OptIn, GdprStatus::OptOut, false, true},
        {"refused, but ads disabled", GdprStatus::OptOut, GdprStatus::OptOut, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Boot(true);
        AdService::Instance().SetAdsDisabled(c.adsDisabled);
        Consent(c.advertising, c.analytics);
        ASSERT_NE(Reminder(), nullptr);
        EXPECT_EQ(Reminder()->gameObject().activeSelf(), c.shown);
        if (!c.shown) continue;

        const engine::Vector2 resting = Menu()->InitialGdprReminderButtonPosition;
        EXPECT_EQ(Position(), resting + Menu()->_offset);
        EXPECT_EQ(Group().alpha(), 0.0f);
        // Before the 2 s mark it waits where it started and takes no press.
        Wait(1.8);
        EXPECT_EQ(Group().alpha(), 0.0f);
        EXPECT_EQ(Position(), resting + Menu()->_offset);
        Tap(Reminder()->gameObject());
        EXPECT_EQ(ModalService::Instance->GetPopupEntity<GdprOptOutPopup>(), nullptr);
        // From 2 s on it is clickable, halfway in at 3 s and in place at 4 s.
        Wait(1.1);
        EXPECT_TRUE(Reminder()->IsInteractable);
        EXPECT_GT(Group().alpha(), 0.3f);
        EXPECT_LT(Group().alpha(), 0.8f);
        Wait(1.2);
        EXPECT_EQ(Group().alpha(), 1.0f);
        EXPECT_EQ(Position(), resting);

        // A press opens the opt-out popup over the dimmer, carrying the privacy service.
        Tap(Reminder()->gameObject());
        GameEntity* popup = ModalService::Instance->GetModalEntity<GdprOptOutPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->hasGdprOptOutData());
        EXPECT_EQ(popup->gdprOptOutData().GdprService, &GdprService::Instance());
        Wait(0.5);
        auto* dimmer = engine::GameObject::FindObjectOfType<UiPopupBackground>();
        ASSERT_NE(dimmer, nullptr);
        EXPECT_TRUE(dimmer->gameObject().activeInHierarchy());
        EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
    }
}

// Switching ads on or off applies the reminder's rule (ads enabled and a consent refused) without a new
// entrance; switching them on when both consents were given keeps it hidden.
TEST_F(ReminderTest, AnAdsChangeFollowsTheReminderRuleWithoutANewEntrance) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "a consent refused" : "both consents given");
        TearDown();
        SetUp();
        Boot(true);
        AdService::Instance().SetAdsDisabled(true);
        Consent(refused ? GdprStatus::OptOut : GdprStatus::OptIn, GdprStatus::OptIn);
        EXPECT_FALSE(Reminder()->gameObject().activeSelf());
        Wait(4.5);  // the entrance of the consent change has ended

        AdService::Instance().SetAdsDisabled(false);
        EXPECT_EQ(Reminder()->gameObject().activeSelf(), refused);
        EXPECT_EQ(Group().alpha(), 1.0f) << "no new entrance";
        EXPECT_EQ(Position(), Menu()->InitialGdprReminderButtonPosition);

        AdService::Instance().SetAdsDisabled(true);
        EXPECT_FALSE(Reminder()->gameObject().activeSelf());
    }
}

TEST_F(MenusTest, TheRateButtonsAskForARatingWithTheirTriggers) {
    Boot(true);
    EXPECT_FALSE(Button(Menu(), Menu()->InstagramButton)->gameObject().activeSelf())
        << "the shipped configuration has no social link";
    Tap(Button(Menu(), Menu()->RateButton)->gameObject());
    EXPECT_EQ(AppRating::UserInitiatedTriggers(), std::vector<std::string>{"main_menu"});
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u) << "the store page";
    EXPECT_EQ(engine::Application::OpenedURLs()[0].rfind("market://details?id=", 0), 0u);

    OpenSettings();
    Tap(Button(Settings(), Settings()->RateButton)->gameObject());
    EXPECT_EQ(AppRating::UserInitiatedTriggers(), (std::vector<std::string>{"main_menu", "settings_menu"}));
    EXPECT_EQ(LogLines("TrackButtonClicked Button: appstore_rating Value: ").size(), 1u);

    // The settings' privacy button opens the same popup as the reminder.
    Tap(Button(Settings(), Settings()->GdprButton)->gameObject());
    GameEntity* popup = ModalService::Instance->GetModalEntity<GdprOptOutPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->hasGdprOptOutData());
    EXPECT_EQ(LogLines("TrackButtonClicked Button: gdpr Value: ").size(), 1u);
    // Its back button closes it.
    auto back = [] {
        GameEntity* entity = ModalService::Instance->GetModalEntity<GdprOptOutPopup>();
        auto* view = entity && entity->hasView() ? dynamic_cast<GdprOptOutPopup*>(entity->view().Value) : nullptr;
        return view ? view->BackButton.Get(view->gameObject()) : nullptr;
    };
    StepUntil([&] { return Listening(back()); }, 300);
    ASSERT_TRUE(Listening(back()));
    // Its panel shows, in the theme's popup look, with its title.
    auto* view = dynamic_cast<GdprOptOutPopup*>(popup->view().Value);
    const engine::Transform* panel = view->gameObject().transform().Find("Popup");
    ASSERT_NE(panel, nullptr);
    const auto* image = panel->gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_GT(Rect(panel->gameObject()).rect().width, 0.0f);
    EXPECT_GT(Rect(panel->gameObject()).rect().height, 0.0f);
    EXPECT_EQ(view->TitleLabel.Get(view->gameObject())->LocalizeTextKey(), "Gdpr.OptOut.Title");
    Tap(back()->gameObject());
    Wait(0.5);
    EXPECT_EQ(ModalService::Instance->GetModalEntity<GdprOptOutPopup>(), nullptr);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

// The social link is the text "Links.Instagram" of the current texts, opened only when it is a web, mail or
// store address.
TEST_F(MenusTest, TheSocialLinkOpensOnlyAnAddressTheApplicationAccepts) {
    struct Case {
        const char* link;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://www.instagram.com/corvane.games/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    Boot(true);
    // The shipped configuration hides the button; shown here by hand to press it.
    UiButtonBase* instagram = Button(Menu(), Menu()->InstagramButton);
    instagram->gameObject().SetActive(true);
    StepUntil([&] { return Listening(instagram); }, 60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        Contexts::sharedInstance().app->ReplaceLocalization(
            std::make_shared<Localization>(std::string("Links.Instagram = ") + c.link));
        const std::size_t before = engine::Application::OpenedURLs().size();
        Tap(instagram->gameObject());
        const auto& opened = engine::Application::OpenedURLs();
        ASSERT_EQ(opened.size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(opened.back(), c.link);
        }
    }
    EXPECT_EQ(LogLines("TrackButtonClicked Button: instagram Value: ").size(), cases.size());
}

}  // namespace
}  // namespace corvane::menus_test
