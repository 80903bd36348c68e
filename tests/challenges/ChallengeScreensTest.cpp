// The challenge screens: the grouped screen with its groups, elements, placeholder and hard lock, the elements'
// states and buttons (lives paying for retries), the difficulty tabs and the main menu's challenge button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeScreenWorld.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "puzzle/challenges/ChallengeGroupButtonView.hpp"
#include "puzzle/challenges/ChallengeGroupViews.hpp"
#include "puzzle/challenges/ChallengeScreenPrefabs.hpp"
#include "puzzle/challenges/ChallengeStarter.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "puzzle/challenges/GroupChallengeUiView.hpp"
#include "puzzle/challenges/TabGroupView.hpp"
#include "puzzle/challenges/OpenChallengesButton.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiElement.hpp"
#include "ui/widgets/UiNotification.hpp"

namespace corvane::challenge_test {
namespace {

// Returns a marker text instead of failing when the object or its label is missing, so the
// comparison in the test fails with a readable reason.
std::string TextOf(const engine::GameObject& root, const char* name) {
    const engine::Transform* found = nullptr;
    // There is no early exit, so the last match wins, whereas ChildNamed takes the first. With a
    // repeated name the two helpers can look at different objects.
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject().name() == name) found = t;
    if (found == nullptr) return "<no " + std::string(name) + ">";
    const auto* label = found->gameObject().GetComponent<UiLabel>();
    return label != nullptr ? label->Text() : "<no label>";
}

// Reads the object's own active flag, not its parents', so a child of a hidden group can still
// count as shown. A missing object gives false, which means an EXPECT_FALSE on this also passes
// when the name does not exist.
bool ShownChild(const engine::GameObject& root, const std::string& name) {
    const engine::GameObject* child = ChildNamed(root, name);
    return child != nullptr && child->activeSelf();
}

// How far the list's content top lies below its view's top (0: the first entries show at the top).
float ListTop(engine::ScrollRect& list) {
    // Each top edge is the position plus the rectangle's yMax. With y pointing up, content whose
    // top is 40 units above the view's top gives -40, as in a list scrolled down.
    const engine::RectTransform& content = *list.content();
    const engine::RectTransform& view = *list.viewport();
    return (view.position().y + view.rect().yMax()) - (content.position().y + content.rect().yMax());
}

// Keeps the order and the length of the list, with "<gone>" for a reference that no longer holds
// an object, so one comparison checks count, order and survival.
std::vector<std::string> Names(const std::vector<engine::ObjectRef<engine::GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object ? object->name() : "<gone>");
    return names;
}

class ChallengeScreens : public ChallengeScreenWorld {
protected:
    // Each call builds another screen under the canvas. It is not linked to an entity yet: tests
    // either call GenerateChallengeGroups or ClickGroup directly, or Link it first when they need
    // the back actions or the reaction to a difficulty change.
    GroupChallengeUiView& Screen() {
        engine::GameObject& root = UiObject("QorChallengesScreen");
        ChallengeScreenPrefabs::BuildGroupedScreen(root);
        return *root.GetComponent<GroupChallengeUiView>();
    }
    // A Moves element for `challenge`, made from the screen's template.
    ChallengeUiView& Element(GroupChallengeUiView& screen, GameEntity& challenge) {
        engine::Transform* prefab = screen.ChallengeElementMoves.Get(screen.gameObject());
        engine::GameObject* made = engine::GameObject::Instantiate(prefab->gameObject(), &canvasObject->transform());
        // The copy is switched on explicitly, so it is active whatever the template's own state
        // is, and Setup then fills an active element.
        made->SetActive(true);
        auto& element = *made->GetComponent<ChallengeUiView>();
        element.Setup(Contexts::sharedInstance(), challenge);
        return element;
    }
    // -1 stands for an absent life component, which keeps it apart from a player with 0 lives.
    static int Lives() { return Game().hasLife() ? Game().life().Value : -1; }
};

// With a division size of 10, 25 challenges make groups of 10, 10 and 5. The third title therefore
// ends at 25, not at 30.
TEST_F(ChallengeScreens, TwentyFiveChallengesInGroupsOfTenWithTheBuyEntryAfterTheGroupThePlayerIsAt) {
    config.challengeDivisionSize = 10;
    StartScreens(25);
    // Ten completed challenges fill the first group. The unlocked one has index 10, which is the
    // first of the second group, so that group shows 0/10 and its notification.
    States("CCCCCCCCCCO" + std::string(14, 'U'));
    GroupChallengeUiView& screen = Screen();
    screen.GenerateChallengeGroups(ChallengeDifficulty::Normal);

    ASSERT_EQ(Names(screen.RenderedGroups), (std::vector<std::string>{"Group1", "Group2", "BuyElement", "Group3"}));
    const engine::GameObject& done = *screen.RenderedGroups[0];
    const engine::GameObject& started = *screen.RenderedGroups[1];
    const engine::GameObject& locked = *screen.RenderedGroups[3];
    EXPECT_EQ(TextOf(done, "Title"), "1 of 10");
    EXPECT_EQ(TextOf(done, "PercentText"), "10/10");
    EXPECT_FALSE(done.GetComponentInChildren<UiNotification>()->Active());
    EXPECT_EQ(TextOf(started, "Title"), "11 of 20");
    EXPECT_EQ(TextOf(started, "PercentText"), "0/10");
    EXPECT_TRUE(started.GetComponentInChildren<UiNotification>()->Active());
    // Asserted rather than expected, so the test ends here if the third entry is not a locked
    // group.
    ASSERT_NE(locked.GetComponent<GroupLockedView>(), nullptr);
    EXPECT_EQ(TextOf(locked, "Title"), "21 of 25");
    EXPECT_TRUE(ShownChild(screen.gameObject(), "GroupElement"));
    EXPECT_FALSE(ShownChild(screen.gameObject(), "ChallengeElement"));
    EXPECT_FLOAT_EQ(ListTop(*screen.ScrollGroups.Get(screen.gameObject())), 0.0f) << "the entries start at the top";

    // With nothing to play, the buy entry follows the group of the first Unavailable challenge.
    States(std::string(10, 'C') + std::string(15, 'U'));
    // Index 10 is now the first Unavailable challenge and still lies in the second group, so the
    // order stays the same although nothing is unlocked.
    screen.GenerateChallengeGroups(ChallengeDifficulty::Normal);
    EXPECT_EQ(Names(screen.RenderedGroups), (std::vector<std::string>{"Group1", "Group2", "BuyElement", "Group3"}));
    // `started` refers to an entry of the first generation. IsAlive is asked first so that
    // activeSelf is read just for an object that still lives; gone or hidden both satisfy the
    // check.
    EXPECT_EQ(started.IsAlive() ? started.activeSelf() : false, false) << "the old entries go";
}

// Covers opening a group, the scroll target computed for it, and the two levels of going back.
TEST_F(ChallengeScreens, AnOpenedGroupListsItsChallengesAndScrollsTowardsThePlayableOne) {
    config.challengeDivisionSize = 10;
    StartScreens(25);
    // Thirteen completed challenges put the Available one at index 13, which is position 3 inside
    // the group that starts at index 10.
    States(std::string(13, 'C') + "A" + std::string(11, 'U'));
    GroupChallengeUiView& screen = Screen();
    screen.GenerateChallengeGroups(ChallengeDifficulty::Normal);
    // The argument is the index of the group's first challenge, not the number of the group: 10
    // opens the challenges with index 10 to 19, whose elements are named Challenge11 to
    // Challenge20.
    screen.ClickGroup(10);
    EXPECT_EQ(screen.activeGroup(), 10);
    // No frame has run since the click, so the elements are made within the call itself.
    EXPECT_FALSE(screen.generating());
    std::vector<std::string> expected;
    for (int n = 11; n <= 20; ++n) expected.push_back("Challenge" + std::to_string(n));
    EXPECT_EQ(Names(screen.RenderedElements), expected);
    // The target fits 1.01 minus the position divided by the group size: 1.01 - 3/10 = 0.71. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(screen.elementScrollTarget(), 0.71f, 1e-5f);
    EXPECT_TRUE(screen.elementScroll().IsActive());

    // The playable challenge first: the target 1.01 is capped to 1 and nothing moves.
    States(std::string(10, 'C') + "O" + std::string(14, 'U'));
    // Clicking the group that is already open generates it again, now with the playable challenge
    // at position 0, so 1.01 - 0/10 exceeds the top of the range.
    screen.ClickGroup(10);
    EXPECT_FLOAT_EQ(screen.elementScrollTarget(), 1.0f);
    EXPECT_FALSE(screen.elementScroll().IsActive());

    // Back (the button, or the back key) returns to the groups; a second Back closes the screen.
    AppContext& app = *Contexts::sharedInstance().app;
    // Starts from an empty list, so the last action that RunLast finds is one added after this
    // point.
    app.SetGoBackActions(std::make_shared<std::vector<GoBackAction>>());
    GameEntity* own = Game().CreateEntity();
    // The linked entity stands for the open screen: it must survive the step back to the groups
    // and be destroyed by the step that closes the screen.
    screen.Link(Contexts::sharedInstance(), *own);
    screen.ClickGroup(10);
    GoBackActionsExtension::RunLast(app);
    // -1 means that no group is open.
    EXPECT_EQ(screen.activeGroup(), -1);
    EXPECT_TRUE(ShownChild(screen.gameObject(), "GroupElement"));
    EXPECT_FALSE(own->isDestroyed());
    screen.OnBackButtonClicked(*screen.BackButton.Get(screen.gameObject()));
    EXPECT_TRUE(own->isDestroyed());
}

TEST_F(ChallengeScreens, AChallengeWithoutAModeGetsNoElementAndOneWarning) {
    config.challengeDivisionSize = 10;
    StartScreens(20);
    States(std::string(10, 'C') + "O" + std::string(9, 'U'));
    // Index 12 lies in the group opened below, so nine of its ten challenges get elements. The
    // other nine must still appear, and the gap must be reported once rather than silently.
    Challenge(12)->ReplaceChallengeType("None");
    GroupChallengeUiView& screen = Screen();
    screen.ClickGroup(10);
    EXPECT_EQ(screen.RenderedElements.size(), 9u);
    int warnings = 0;
    for (const std::string& line : engine::Console::Captured(engine::LogChannel::Warning))
        if (line.find("No Element for None assigned") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// The lock counts completed Normal challenges against hardChallengeUnlockLevel. An unlocked
// challenge does not count: "CCCO" gives 3 of 5, and the bar is filled to 3/5 = 0.6.
TEST_F(ChallengeScreens, TheHardTabStaysLockedBehindTheNormalChallengesCompleted) {
    config.hardChallengesEnabled = true;
    config.hardChallengeUnlockLevel = 5;
    StartScreens(10);
    States("CCCOUUUUUU");
    Game().ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Hard);
    GroupChallengeUiView& screen = Screen();
    screen.GenerateChallengeGroups(ChallengeDifficulty::Hard);
    ASSERT_TRUE(ShownChild(screen.gameObject(), "HardLock"));
    // The groups are not generated behind the lock, so nothing of the hard list can be clicked
    // there.
    EXPECT_TRUE(screen.RenderedGroups.empty());
    // The label and image are looked up below the lock itself, so equal names elsewhere on the
    // screen cannot be picked up.
    const engine::GameObject& lock = *ChildNamed(screen.gameObject(), "HardLock");
    EXPECT_EQ(TextOf(lock, "ProgressLabel"), "3/5");
    EXPECT_FLOAT_EQ(ChildNamed(lock, "ProgressImage")->GetComponent<engine::Image>()->fillAmount(), 0.6f);

    // Enough Normal challenges completed: the hard groups show.
    States("CCCCCOUUUU");
    // Exactly five completed is enough; the limit is inclusive.
    screen.GenerateChallengeGroups(ChallengeDifficulty::Hard);
    EXPECT_FALSE(ShownChild(screen.gameObject(), "HardLock"));
}

// With 2 completed challenges against previewLevels of 4, the screen lists four single elements
// and one placeholder instead of groups. The placeholder's bar shows 2/4 = 0.5.
TEST_F(ChallengeScreens, ANewPlayerSeesTheFirstChallengesSinglyAndThePlaceholder) {
    config.previewLevels = 4;
    StartScreens(10);
    States("CCOUUUUUUU");
    GroupChallengeUiView& screen = Screen();
    screen.GenerateChallengeGroups(ChallengeDifficulty::Normal);
    EXPECT_EQ(Names(screen.RenderedElements),
              (std::vector<std::string>{"Challenge1", "Challenge2", "Challenge3", "Challenge4", "FakeElement"}));
    const engine::GameObject& fake = *screen.RenderedElements.back();
    EXPECT_FLOAT_EQ(ListTop(*screen.ScrollElemets.Get(screen.gameObject())), 0.0f) << "the elements start at the top";
    EXPECT_EQ(TextOf(fake, "ProgressLabel"), "2 / 4");
    EXPECT_EQ(TextOf(fake, "LockLabel"), "Unlock all 2");
    EXPECT_FLOAT_EQ(ChildNamed(fake, "ProgressBar")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    // The single elements do not count as an opened group, although they fill RenderedElements
    // just as a group's challenges do.
    EXPECT_EQ(screen.activeGroup(), -1);
}

TEST_F(ChallengeScreens, TheTabsSwitchTheDifficultyAndTheScreenFollows) {
    config.hardChallengesEnabled = true;
    config.hardChallengeUnlockLevel = 5;
    StartScreens(10);
    States("CCCOUUUUUU");
    Game().ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
    GroupChallengeUiView& screen = Screen();
    screen.Link(Contexts::sharedInstance(), *Game().CreateEntity());
    // Linking alone is followed by one frame, so that the tabs have made their selection before it
    // is read.
    Frames(1);
    EXPECT_TRUE(ShownChild(screen.gameObject(), "TabArea"));
    EXPECT_FALSE(ShownChild(screen.gameObject(), "ChallengeTitle"));
    EXPECT_TRUE(ShownChild(screen.gameObject(), "LifeContainer"));
    auto& tabs = *screen.TabArea.Get(screen.gameObject())->gameObject().GetComponent<TabGroupView>();
    // Fatal, because the next line dereferences the selected tab.
    ASSERT_NE(tabs.selectedTab(), nullptr);
    EXPECT_EQ(tabs.selectedTab()->Index, 0);
    TabButtonView& hard = *tabs.TabButtons[1].Get(tabs.gameObject());
    engine::PointerEventData click;
    // The click changes the difficulty on the game context, and the screen reacts to that change
    // in the next frame. With 3 of 5 challenges completed, the hard tab then shows the lock.
    hard.OnPointerClick(click);
    Frames(1);
    EXPECT_EQ(Game().currentChallengeDifficulty().Value, ChallengeDifficulty::Hard);
    EXPECT_TRUE(ShownChild(tabs.gameObject(), "HardTabActive"));
    EXPECT_FALSE(ShownChild(tabs.gameObject(), "NormalTabActive"));
    EXPECT_TRUE(ShownChild(screen.gameObject(), "HardLock"));

    // Shipped as it is: no tabs, the title instead; no lives display without lives.
    config.hardChallengesEnabled = false;
    config.livesEnabled = false;
    // Both flags are changed before this second screen is built, and no frame runs before the
    // checks, so building and linking alone must settle which parts show.
    GroupChallengeUiView& plain = Screen();
    plain.Link(Contexts::sharedInstance(), *Game().CreateEntity());
    EXPECT_FALSE(ShownChild(plain.gameObject(), "TabArea"));
    EXPECT_TRUE(ShownChild(plain.gameObject(), "ChallengeTitle"));
    EXPECT_FALSE(ShownChild(plain.gameObject(), "LifeContainer"));
}

// The values are set before the element is made, so Setup has to read them. Later changes must
// arrive through the state listener, which takes a frame.
TEST_F(ChallengeScreens, AnElementShowsItsStateRewardAndScoreAndFollowsItsEntity) {
    StartScreens(10);
    GroupChallengeUiView& screen = Screen();
    GameEntity& challenge = *Challenge(2);
    challenge.ReplaceChallengeReward(25);
    challenge.isChallengeRewardClaimed(true);
    challenge.ReplaceChallengeState(ChallengeState::Completed);
    challenge.ReplaceChallengeScore(4);
    ChallengeUiView& element = Element(screen, challenge);
    // The label counts from 1, so index 2 shows "3". The replay reward of 12 fits half of 25 with
    // the fraction dropped.
    EXPECT_EQ(TextOf(element.gameObject(), "ChallengeLevel"), "3");
    EXPECT_EQ(TextOf(element.gameObject(), "ReplayRewardAmount"), "12");
    EXPECT_EQ(TextOf(element.gameObject(), "RewardAmount"), "25");
    EXPECT_EQ(TextOf(element.gameObject(), "Score"), "4 moves");
    EXPECT_TRUE(ShownChild(element.gameObject(), "CompletedGroup"));
    EXPECT_FALSE(ShownChild(element.gameObject(), "UnlockedGroup"));
    // Lives are on: the pay buttons show the heart, not the video.
    EXPECT_TRUE(ShownChild(element.gameObject(), "PlayAgainButtonLifeIcon"));
    EXPECT_FALSE(ShownChild(element.gameObject(), "PlayAgainButtonAdIcon"));

    challenge.ReplaceChallengeState(ChallengeState::Failed);
    challenge.ReplaceChallengeScore(6);
    Frames(1);
    EXPECT_TRUE(ShownChild(element.gameObject(), "FailedGroup"));
    EXPECT_FALSE(ShownChild(element.gameObject(), "CompletedGroup"));
    EXPECT_EQ(TextOf(element.gameObject(), "Score"), "6 moves");

    // Cleared, it no longer follows.
    element.ClearData();
    challenge.ReplaceChallengeState(ChallengeState::Completed);
    Frames(1);
    EXPECT_TRUE(ShownChild(element.gameObject(), "FailedGroup"));
    EXPECT_FALSE(challenge.hasChallengeStateListener());

    Challenge(3)->ReplaceChallengeState(ChallengeState::Unavailable);
    // The expected level is read from the entity, so the check holds whatever unlock level the
    // challenge is given.
    ChallengeUiView& waiting = Element(screen, *Challenge(3));
    EXPECT_EQ(TextOf(waiting.gameObject(), "UnavailableLabel"),
              "Unlocks at level " + std::to_string(Challenge(3)->challengeUnlockLevel().Value));
}

TEST_F(ChallengeScreens, UnlockIsPressableExactlyWhileTheCoinsCoverTheCostAndBouncesOnTheFirstTwo) {
    StartScreens(10);
    GroupChallengeUiView& screen = Screen();
    for (int n = 0; n < 3; ++n) {
        Challenge(n)->ReplaceChallengeCosts(100);
        Challenge(n)->ReplaceChallengeState(ChallengeState::Available);
    }
    // A Hard challenge at level 0 built by hand. It shows that the bounce depends on the
    // difficulty too, since the Normal challenge at the same level bounces.
    GameEntity& hard = *Game().CreateEntity();
    hard.AddChallengeLevel(0, ChallengeDifficulty::Hard);
    hard.AddChallengeUnlockLevel(1);
    hard.AddChallengeCosts(100);
    hard.AddChallengeState(ChallengeState::Available);
    // The coins equal the cost exactly, which must be enough. Nothing is spent while the elements
    // are made, so the same 100 coins cover each of the four on its own.
    wallet->AddCurrency("GC", 100);

    struct Case {
        GameEntity* challenge;
        bool bounces;
    };
    const Case cases[] = {{Challenge(0), true}, {Challenge(1), true}, {Challenge(2), false}, {&hard, false}};
    std::vector<ChallengeUiView*> elements;
    for (const Case& c : cases) {
        ChallengeUiView& element = Element(screen, *c.challenge);
        elements.push_back(&element);
        SCOPED_TRACE(c.challenge->challengeLevel().Value);
        EXPECT_TRUE(element.canBuyChallenge());
        EXPECT_TRUE(ButtonOf(element, "UnlockButton").UiElement()->IsEnabled());
        EXPECT_EQ(element.bounce().IsActive(), c.bounces);
    }

    // One coin spent elsewhere: no element can unlock any more.
    ASSERT_TRUE(wallet->TryTakeCurrency("GC", 1));
    // 99 coins are left against a cost of 100. No frame runs in between, so the buttons must react
    // to the wallet change directly.
    for (ChallengeUiView* element : elements) {
        EXPECT_FALSE(element->canBuyChallenge());
        EXPECT_FALSE(ButtonOf(*element, "UnlockButton").UiElement()->IsEnabled());
    }
    // A press then explains instead of unlocking.
    elements[2]->UnlockButtonClicked(ButtonOf(*elements[2], "UnlockButton"));
    EXPECT_FALSE(Challenge(2)->isChallengeUnlock());

    wallet->AddCurrency("GC", 1);
    elements[2]->UnlockButtonClicked(ButtonOf(*elements[2], "UnlockButton"));
    // The press sets a request flag on the entity; changing the state to Unlocked is left to the
    // systems in a later frame.
    EXPECT_TRUE(Challenge(2)->isChallengeUnlock());
}

// Follows a retry from the press through the fade to the start, first without a life and then with
// two.
TEST_F(ChallengeScreens, RetryTakesALifeAndStartsOnceOrOpensTheLifeStoreWithoutOne) {
    StartScreens(10);
    GroupChallengeUiView& screen = Screen();
    Challenge(1)->ReplaceChallengeState(ChallengeState::Failed);
    ChallengeUiView& element = Element(screen, *Challenge(1));
    UiButton& retry = ButtonOf(element, "RetryButton");

    Game().ReplaceLife(0);
    element.RetryButtonClicked(retry);
    // The count stays at 0 instead of going negative, and the press leads to the store rather than
    // to a start. The second of frames below confirms that no start follows late.
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(Requests(catalogs->Lives.LifeStorePopupViewRef), 1);
    EXPECT_FALSE(ChallengeStarter::IsStarting());
    Run(1.0f);
    EXPECT_EQ(StartsOf(1), 0);

    Game().ReplaceLife(2);
    element.RetryButtonClicked(retry);
    // The life is taken at the press, before the fade has run, so the presses during the fade must
    // be refused or they would cost another one.
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(Requests(catalogs->Challenge.ChallengeFadeScreenRef), 1);
    // A second press while the fade runs takes nothing and starts nothing.
    Frames(2);
    element.RetryButtonClicked(retry);
    element.PlayAgainButtonClicked(ButtonOf(element, "PlayAgainButton"));
    EXPECT_EQ(Lives(), 1);
    // 2 + 12 = 14 frames after the press the level is not yet requested, and 12 more bring it to
    // 26. The start must therefore fall between frames 15 and 26.
    Run(0.2f);
    EXPECT_EQ(StartsOf(1), 0) << "the start waits for the fade";
    Run(0.2f);
    EXPECT_EQ(StartsOf(1), 1);
    // Another 60 frames let the overlay finish and would reveal a second start caused by the
    // repeated presses.
    Run(1.0f);
    EXPECT_EQ(StartsOf(1), 1);
    EXPECT_EQ(Lives(), 1);
    EXPECT_FALSE(ChallengeStarter::IsStarting()) << "the overlay is gone";
    EXPECT_EQ(engine::GameObject::FindObjectOfType<ChallengeFadeView>(), nullptr);
}

TEST_F(ChallengeScreens, WithoutLivesARetryIsPaidWithAWatchedVideo) {
    config.livesEnabled = false;
    StartScreens(10);
    GroupChallengeUiView& screen = Screen();
    Challenge(1)->ReplaceChallengeState(ChallengeState::Failed);
    // Lives are given although the feature is off, so that a life taken by mistake would show as
    // 2.
    Game().ReplaceLife(3);
    ChallengeUiView& element = Element(screen, *Challenge(1));
    EXPECT_TRUE(ShownChild(element.gameObject(), "RetryButtonAdIcon"));
    element.RetryButtonClicked(ButtonOf(element, "RetryButton"));
    Run(2.0f);
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Requests(catalogs->Lives.LifeStorePopupViewRef), 0);
}

// The dot must follow the wallet in both directions: hidden at 0 coins, shown at 100 against a
// cost of 100, and hidden again at 99.
TEST_F(ChallengeScreens, TheHudButtonsDotShowsWhileAChallengeCanBeUnlockedWithTheCoinsHeld) {
    StartScreens(10);
    Challenge(0)->ReplaceChallengeState(ChallengeState::Available);
    Challenge(0)->ReplaceChallengeCosts(100);
    engine::GameObject& button = UiObject("ChallengeButton");
    engine::GameObject& holder = UiObject("Notification");
    holder.transform().SetParent(&button.transform(), false);
    engine::GameObject& dot = UiObject("Dot");
    dot.transform().SetParent(&holder.transform(), false);
    dot.SetActive(false);
    auto& notification = holder.AddComponent<UiNotification>();
    // The downcast holds because UiObject creates its objects with a RectTransform as their
    // transform.
    notification._notificationBubble = static_cast<engine::RectTransform*>(&dot.transform());
    button.AddComponent<OpenChallengesButton>().Notification = &notification;
    Frames(1);
    EXPECT_FALSE(notification.Active());
    wallet->AddCurrency("GC", 100);
    // No frame runs between the wallet change and this check, so the dot is updated by the change
    // itself.
    EXPECT_TRUE(notification.Active());
    ASSERT_TRUE(wallet->TryTakeCurrency("GC", 1));
    EXPECT_FALSE(notification.Active());
}

class ChallengeGroupButton : public ChallengeScreens {
protected:
    // The frame after building lets the button set itself up, so the states, costs and coins it
    // should show must be in place before this is called.
    ChallengeGroupButtonView& Button() {
        ChallengeGroupButtonView& view = ChallengeScreenPrefabs::BuildGroupButton(*canvasObject, {0.0f, 0.0f});
        Frames(1);
        return view;
    }
    static bool Shown(ChallengeGroupButtonView& view, const char* name) { return ShownChild(view.gameObject(), name); }
};

TEST_F(ChallengeGroupButton, ShowsTheCurrentChallengeWithWhatItsStateOffers) {
    StartScreens(10);
    Game().ReplaceCurrentLevel(0);
    States("CCUUUUUUUU");
    ChallengeGroupButtonView& button = Button();
    // `found` is the index of the challenge on the button. After two completed ones it is 2, shown
    // as "Level 3"; the assertion is fatal because the checks below concern that challenge.
    ASSERT_EQ(button.found(), 2);
    EXPECT_EQ(TextOf(button.gameObject(), "LevelLabel"), "Level 3");
    EXPECT_TRUE(Shown(button, "NewChallengeLabel"));
    EXPECT_TRUE(Shown(button, "Reach"));
    EXPECT_EQ(TextOf(button.gameObject(), "Reach"),
              "Reach level " + std::to_string(Challenge(2)->challengeUnlockLevel().Value));

    // It follows the state: failed with lives on offers the retry paid with a life.
    Challenge(2)->ReplaceChallengeState(ChallengeState::Failed);
    Frames(1);
    EXPECT_TRUE(Shown(button, "FailedLabel"));
    EXPECT_TRUE(Shown(button, "RetryParent"));
    EXPECT_FALSE(Shown(button, "RetryRewardedVideo"));
    EXPECT_FALSE(Shown(button, "Reach"));

    engine::PointerEventData click;
    Game().ReplaceLife(0);
    button.OnPointerClick(click);
    EXPECT_EQ(Requests(catalogs->Lives.LifeStorePopupViewRef), 1);
    // The use of the button is recorded even when the click leads just to the life store.
    EXPECT_TRUE(Game().hasChallengeGroupUsedButton());
    Game().ReplaceLife(1);
    button.OnPointerClick(click);
    // Two clicks without a frame between them, with one life: the life is spent once and the level
    // starts once. The 30 frames below exceed the 26 within which a retry on the screen has
    // started.
    button.OnPointerClick(click);
    Run(0.5f);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(StartsOf(2), 1);
}

TEST_F(ChallengeGroupButton, UnlocksAnAvailableChallengeAndHidesWithoutOne) {
    StartScreens(10);
    States("CCAUUUUUUU");
    Challenge(2)->ReplaceChallengeCosts(50);
    wallet->AddCurrency("GC", 50);
    ChallengeGroupButtonView& button = Button();
    EXPECT_TRUE(Shown(button, "CoinParentOnButton"));
    EXPECT_EQ(TextOf(button.gameObject(), "CoinCostLabelOnButton"), "50");
    engine::PointerEventData click;
    button.OnPointerClick(click);
    EXPECT_TRUE(Challenge(2)->isChallengeUnlock());
    // The click has just set the unlock request. These frames let the feature turn it into the
    // Unlocked state and the event systems pass that on to the button.
    Frames(2);
    EXPECT_EQ(Challenge(2)->challengeState().Value, ChallengeState::Unlocked);
    EXPECT_TRUE(Shown(button, "PlayLabel"));

    States("CCCCCCCCCC");
    Frames(1);
    // With all ten completed there is no challenge left to offer. SetupButton searches again and
    // must hide the content instead of keeping the last challenge.
    button.SetupButton(ChallengeDifficulty::Normal);
    EXPECT_FALSE(Shown(button, "Content"));
}

}  // namespace
}  // namespace corvane::challenge_test
