/*
 * Opens and closes screens and popups and checks how the stack of each category, the top flag and
 * the modal state follow. The tests request modals as entities through the view factory; running a
 * frame creates their views and settles the stacks, and the views write what they are told into a
 * shared call log. Most checks therefore come after a frame, and the log is emptied before the
 * step under test. The last tests follow the same modals into the reported screen names and into
 * the lookups of ModalService.
 */
#include <algorithm>

#include "model/ListenerContextExtension.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/ModalService.hpp"
#include "views/ViewsFixture.hpp"

namespace corvane::views_test {
namespace {

using F = ViewGameContextExtension;

class ModalTest : public ViewsTest {
protected:
    // Returns a copy of the stack, so the result does not change with later frames. The category
    // must already have its stack entity, since the lookup is dereferenced directly.
    std::vector<GameEntity*> Stack(ModalCategory category) const {
        return *contexts->app->GetEntityWithModalStack(category)->modalStack().Value;
    }
    // Hands over the log and empties it, so each call returns just what was logged since the last
    // one.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> out = Calls();
        Calls().clear();
        return out;
    }
    static ModalState State(GameEntity* e) { return e->modalState().Value; }
    // Creates the active game whose name the screen reports use; without it there is no game name
    // to strip or to report as the class.
    void StartGame(const std::string& name) {
        AppEntity* entity = contexts->app->CreateEntity();
        entity->AddGame(name, nullptr);
        entity->isActiveGame(true);
    }
};

// B and C arrive in the same frame, so only C is ever the top: B goes straight to Suspend without
// having been shown, and A is suspended once, not once for each newcomer.
TEST_F(ModalTest, ScreensRequestedTogetherStackInCreationOrderAndSuspendThePreviousTopOnce) {
    Build();
    GameEntity* a = F::CreateAppScreen(game(), "Screen A");
    Frame();
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Screen A:Show"}));

    GameEntity* b = F::CreateAppScreen(game(), "Screen B");
    GameEntity* c = F::CreateAppScreen(game(), "Screen C");
    Frame();
    EXPECT_EQ(Stack(ModalCategory::Screen), (std::vector<GameEntity*>{a, b, c}));
    EXPECT_EQ(State(a), ModalState::Suspend);
    EXPECT_EQ(State(b), ModalState::Suspend);
    EXPECT_EQ(State(c), ModalState::Show);
    EXPECT_FALSE(a->isTopModal());
    EXPECT_FALSE(b->isTopModal()) << "never the top";
    EXPECT_TRUE(c->isTopModal());
    const auto calls = TakeCalls();
    // Entries are counted instead of comparing the whole log, which leaves their order and any
    // further calls open.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Screen A:Suspend"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Screen C:Show"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Screen B:Show"), 0);
    EXPECT_TRUE(ViewOf(a) != nullptr && !ViewOf(a)->gameObject().activeSelf());
    EXPECT_TRUE(ViewOf(c)->gameObject().activeSelf());
}

// C was the top before and after, yet its state becomes Resume. Only the state changes: the log
// holds B's Hide and no Resume for C.
TEST_F(ModalTest, ClosingTheMiddleScreenHidesItAndResumesTheUnchangedTop) {
    Build();
    GameEntity* a = F::CreateAppScreen(game(), "Screen A");
    GameEntity* b = F::CreateAppScreen(game(), "Screen B");
    GameEntity* c = F::CreateAppScreen(game(), "Screen C");
    Frame();
    TakeCalls();
    // The reference is taken while B still has its view. It turns false once the object is
    // destroyed, which a plain pointer could not show.
    engine::ObjectRef<engine::GameObject> bObject(&ViewOf(b)->gameObject());
    b->isDestroyed(true);
    Frame();
    EXPECT_EQ(Stack(ModalCategory::Screen), (std::vector<GameEntity*>{a, c}));
    EXPECT_EQ(State(c), ModalState::Resume);
    EXPECT_TRUE(c->isTopModal());
    EXPECT_FALSE(b->isEnabled()) << "destroyed at the end of the frame";
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Screen B:Hide"})) << "the top hears no new TopModal event";
    EXPECT_FALSE(bObject) << "an unpooled modal is destroyed once hidden";
}

// Each category has its own stack, so opening or closing a popup must leave the screen's state at
// Show; a Resume here would mean that the popup's closing had touched the other stack.
TEST_F(ModalTest, ClosingTheOnlyPopupLeavesTheScreenStackAlone) {
    Build();
    GameEntity* screen = F::CreateAppScreen(game(), "Screen A");
    Frame();
    GameEntity* popup = F::CreateAppPopup(game(), "Popup A");
    Frame();
    EXPECT_TRUE(screen->isTopModal()) << "a popup does not suspend the top screen";
    EXPECT_EQ(State(screen), ModalState::Show);
    EXPECT_TRUE(popup->isTopModal());
    TakeCalls();

    popup->isDestroyed(true);
    Frame();
    EXPECT_TRUE(Stack(ModalCategory::Popup).empty());
    EXPECT_EQ(Stack(ModalCategory::Screen), (std::vector<GameEntity*>{screen}));
    EXPECT_EQ(State(screen), ModalState::Show);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Popup A:Hide"}));
}

// The third argument makes B a pooled modal. Closing it has two stages: the stack lets go of it in
// the same frame, but its object returns to the pool only when its hiding has ended.
TEST_F(ModalTest, ClosingTheTopResumesTheOneBelowAndAPooledModalCleansUpAfterItsHide) {
    Build();
    GameEntity* a = F::CreateAppPopup(game(), "Popup A");
    Frame();
    GameEntity* b = F::CreateAppPopup(game(), "Popup B", true);
    Frame();
    // The view is fetched before the close, because the test still needs it to finish the hide
    // after B has left the stack.
    auto* bView = ViewOf<TestModalView>(b);
    TakeCalls();
    // Keeps the hide unfinished until FinishHide is called, so the state in between can be
    // checked: the pool's count is 0 while hiding and 1 right after, with no frame in between.
    TestModalView::holdHide = true;
    b->isDestroyed(true);
    Frame();
    EXPECT_FALSE(b->isModal());
    EXPECT_TRUE(a->isTopModal());
    EXPECT_EQ(State(a), ModalState::Resume);
    // The order counts: the popup below is resumed before the closed one is told to hide.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Popup A:Resume", "Popup B:Hide"}));
    GameEntity* pool = game().GetEntityWithObjectPool("Popup B");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->objectPool().Value->Count(), 0u) << "still hiding";
    bView->FinishHide();
    EXPECT_EQ(pool->objectPool().Value->Count(), 1u) << "back in its pool once hidden";
    EXPECT_FALSE(bView->gameObject().activeSelf());
}

// Destroy removes the entity at once instead of marking it with isDestroyed. The effect is wider
// than that of a marked close: the popup's stack did not change, yet its top is resumed too.
TEST_F(ModalTest, AnEntityDestroyedOutrightLeavesEveryStackAndTheTopsResume) {
    Build();
    GameEntity* screen = F::CreateAppScreen(game(), "Screen A");
    GameEntity* top = F::CreateAppScreen(game(), "Screen B");
    GameEntity* popup = F::CreateAppPopup(game(), "Popup A");
    Frame();
    top->Destroy();
    Frame();
    EXPECT_EQ(Stack(ModalCategory::Screen), (std::vector<GameEntity*>{screen}));
    EXPECT_TRUE(screen->isTopModal());
    EXPECT_EQ(State(screen), ModalState::Resume);
    EXPECT_EQ(State(popup), ModalState::Resume) << "every non-empty stack resumes its top";
}

// Opening A reports "a", opening B reports "b", and closing B reports "a" twice. Two frames run
// after each step, so its reports are in before the next step begins. No game is active here,
// which leaves the screen class empty.
TEST_F(ModalTest, ScreenViewsFollowTheHistory) {
    Build();
    Frame();
    EXPECT_EQ(firebase->Screens(), (std::vector<std::string>{"game"})) << "the first frame reports the empty history";

    firebase->events.clear();
    GameEntity* a = F::CreateAppScreen(game(), "Screen A");
    Frame(2);
    GameEntity* b = F::CreateAppScreen(game(), "Screen B");
    Frame(2);
    b->isDestroyed(true);
    Frame(2);
    EXPECT_EQ(firebase->Screens(), (std::vector<std::string>{"a", "b", "a", "a"}));
    EXPECT_EQ(*game().modalHistory().Value, (std::vector<GameEntity*>{a}));
    ASSERT_FALSE(firebase->events.empty());
    EXPECT_EQ(firebase->events.back().Param("screen_class"), "");
}

// "Corvane Settings Screen" loses the active game's name and the word "Screen" and is put in lower
// case, which gives "settings". The end of an ad reports the current screen again, although the
// screen itself has not changed.
TEST_F(ModalTest, ScreenNamesDropTheGameNameAndTheKindWordsAndSayAdWhileAnAdShows) {
    Build();
    StartGame("Corvane");
    F::CreateAppScreen(game(), "Corvane Settings Screen");
    Frame(2);
    ASSERT_FALSE(firebase->events.empty());
    EXPECT_EQ(firebase->events.back().Param("screen_name"), "settings");
    EXPECT_EQ(firebase->events.back().Param("screen_class"), "Corvane");

    firebase->events.clear();
    paused.IsShowingAd(true);
    EXPECT_EQ(firebase->Screens(), (std::vector<std::string>{"ad"})) << "reported at once";
    paused.IsShowingAd(false);
    EXPECT_EQ(firebase->Screens(), (std::vector<std::string>{"ad", "settings"}));

    // The root is torn down but not yet released when the ad flag changes, so the silence comes
    // from the tear-down itself and not from the object being gone.
    root->TearDown();
    paused.IsShowingAd(true);
    EXPECT_EQ(firebase->Screens().size(), 2u) << "no more reports after tear-down";
    root.reset();
}

// A request counts as modal UI from its creation, but a search by view type finds it only after a
// frame has made its view. Closing works the other way round: the lookups ignore a modal as soon
// as it is marked destroyed, while the stacks let go of it in the next frame.
TEST_F(ModalTest, ModalServiceFindsAndClosesOpenModalsByViewType) {
    Build();
    ModalService& service = *ModalService::Instance;
    EXPECT_FALSE(service.HasAnyModalUi());
    EXPECT_EQ(service.GetTopModalEntity(), nullptr);

    GameEntity* screen = F::CreateAppScreen(game(), "Screen A");
    EXPECT_FALSE(service.HasModal<TestModalView>()) << "no view yet";
    EXPECT_TRUE(service.HasAnyModalUi());
    Frame();
    EXPECT_EQ(service.GetTopModalEntity(), screen) << "a single open modal";
    GameEntity* other = F::CreateAppPopup(game(), "Other");
    GameEntity* popup = F::CreateAppPopup(game(), "Popup A");
    Frame();

    // Screen A and Popup A both have this view type; without a category the screen is returned,
    // and naming the category picks out the popup.
    EXPECT_EQ(service.GetModalEntity<TestModalView>(), screen);
    EXPECT_EQ(service.GetModalEntity<TestModalView>(ModalCategory::Popup), popup);
    EXPECT_EQ(service.GetPopupEntity<OtherModalView>(), other);
    EXPECT_EQ(service.GetScreenEntity<OtherModalView>(), nullptr);
    EXPECT_TRUE(service.HasScreen<TestModalView>());
    EXPECT_TRUE(service.HasPopup<OtherModalView>());
    // The category must match exactly: the view is open as a Popup, so asking for a ModalPopup
    // finds nothing.
    EXPECT_FALSE(service.HasModal<OtherModalView>(ModalCategory::ModalPopup));
    // The first member is skipped: the top popup is found after it.
    EXPECT_EQ(service.GetTopModalEntity(), popup) << "the first member (the screen, a top itself) is skipped";

    service.CloseModal<OtherModalView>();
    EXPECT_TRUE(other->isDestroyed());
    EXPECT_EQ(service.GetPopupEntity<OtherModalView>(), nullptr) << "a destroyed modal is not open";
    // Closing a type that is no longer open must simply do nothing.
    service.CloseModal<OtherModalView>();  // nothing left to close

    service.CloseAllPopups();
    EXPECT_TRUE(popup->isDestroyed());
    EXPECT_FALSE(screen->isDestroyed());
    EXPECT_TRUE(service.HasAnyEnabledModalUi());
    service.CloseAllScreens();
    EXPECT_FALSE(service.HasAnyModalUi());
    Frame();
    EXPECT_TRUE(Stack(ModalCategory::Screen).empty());
    EXPECT_TRUE(Stack(ModalCategory::Popup).empty());
}

}  // namespace
}  // namespace corvane::views_test
