// The challenges list screen: one recycling sideways list of every challenge, its cells holding one element per
// mode made from the built-in resources, the first show's scroll and the later shows' redraw, and playing from
// a cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeScreenWorld.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "puzzle/challenges/ChallengeScreenPrefabs.hpp"
#include "puzzle/challenges/ChallengeScreenView.hpp"
#include "puzzle/challenges/ChallengeUiView.hpp"
#include "puzzle/challenges/ChallengeUiViewCell.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"
#include "ui/widgets/UiButton.hpp"

namespace corvane::challenge_test {
namespace {

class ChallengeListScreen : public ChallengeScreenWorld {
protected:
    // The list geometry of the shipped asset: cells 410 wide with 30 between them and 40 before the first.
    static constexpr float Stride = 440.0f;

    void SetUp() override {
        ChallengeScreenWorld::SetUp();
        ChallengeScreenPrefabs::RegisterElementResources();
        static_cast<engine::RectTransform&>(canvasObject->transform()).SetSizeDelta({1080.0f, 1920.0f});
        Contexts::sharedInstance().app->SetGoBackActions(std::make_shared<std::vector<GoBackAction>>());
    }

    // The list screen asset, linked to an entity of its own.
    ChallengeScreenView& Screen() {
        engine::GameObject& root = UiObject("QorChallengesListScreen");
        ChallengeScreenPrefabs::BuildListScreen(root);
        auto& view = *root.GetComponent<ChallengeScreenView>();
        own = Game().CreateEntity();
        view.Link(Contexts::sharedInstance(), *own);
        return view;
    }

    // The element the list shows for list position `index`, or null when that position has no cell.
    static ChallengeUiView* ElementAt(ChallengeScreenView& screen, int index) {
        engine::GameObject* cell = screen.scrollRect()->CellFor(index);
        if (cell == nullptr) return nullptr;
        return cell->GetComponent<ChallengeUiViewCell>()->shownElement();
    }

    // The elements made under the list's cells.
    static int Elements(ChallengeScreenView& screen) {
        return static_cast<int>(
            screen.scrollRect()->content()->gameObject().GetComponentsInChildren<ChallengeUiView>(true).size());
    }

    GameEntity* own = nullptr;
};

TEST_F(ChallengeListScreen, TheFirstShowScrollsToTheFurthestReachedChallengeFromTheThirdOn) {
    struct Case {
        const char* states;
        int target;  // -1: no scroll
    };
    const Case cases[] = {
        {"CCOUUUUUUU", 2},  {"CCUUUUUUUU", -1},  // only the first two reached: no scroll
        {"OUUUUUUUUU", -1}, {"CCCCFAUUUU", 5},   // Available counts as reached
        {"CCCCCCCCCC", 9},                       // the last: as far as the list goes
    };
    StartScreens(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        States(c.states);
        ChallengeScreenView& screen = Screen();
        engine::LoopScrollRect& list = *screen.scrollRect();
        EXPECT_EQ(list.totalCount, 10) << "one position per challenge";
        screen.Show();
        EXPECT_TRUE(screen.cellsCreated());
        ASSERT_NE(ElementAt(screen, 0), nullptr) << "filled from the first challenge";
        EXPECT_EQ(ElementAt(screen, 0)->entity(), Challenge(0));
        EXPECT_EQ(list.isScrollingToCell(), c.target >= 0);
        Run(3.0f);
        EXPECT_FALSE(list.isScrollingToCell());
        const float end = 2.0f * 40.0f + 10.0f * Stride - 30.0f - 1080.0f;
        const float expected = c.target < 0 ? 1.0f : std::min(static_cast<float>(c.target) * Stride, end);
        EXPECT_FLOAT_EQ(list.scrolledDistance(), expected);
        if (c.target >= 0) {
            ASSERT_NE(ElementAt(screen, c.target), nullptr);
            EXPECT_EQ(ElementAt(screen, c.target)->entity(), Challenge(c.target));
        }
        screen.Close();
        Frames(1);
    }
}

TEST_F(ChallengeListScreen, TheScrollSpeedGrowsWithTheTargetIndex) {
    // 600 units per second per list position: index 2 is reached at 1200 units per second.
    StartScreens(10);
    States("CCOUUUUUUU");
    ChallengeScreenView& screen = Screen();
    screen.Show();
    engine::LoopScrollRect& list = *screen.scrollRect();
    Run(0.5f);
    EXPECT_NEAR(list.scrolledDistance(), 1.0f + 600.0f, 25.0f);
    EXPECT_TRUE(list.isScrollingToCell());
}

TEST_F(ChallengeListScreen, ALaterShowRedrawsTheCellsWhereTheyStand) {
    StartScreens(10);
    States("CCOUUUUUUU");
    ChallengeScreenView& screen = Screen();
    screen.Show();
    Run(3.0f);
    engine::LoopScrollRect& list = *screen.scrollRect();
    const float distance = list.scrolledDistance();
    const int cells = list.createdCellCount();

    // The reward has no event of its own: only a redraw shows it.
    Challenge(2)->ReplaceChallengeReward(40);
    screen.Show();
    EXPECT_FALSE(list.isScrollingToCell());
    EXPECT_FLOAT_EQ(list.scrolledDistance(), distance);
    EXPECT_EQ(list.createdCellCount(), cells);
    ChallengeUiView* element = ElementAt(screen, 2);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(ChildNamed(element->gameObject(), "RewardAmount")->GetComponent<UiLabel>()->Text(), "40");
}

TEST_F(ChallengeListScreen, CellsAndElementsAreReusedWhileTheListScrolls) {
    StartScreens(10);
    States("CCCOUUUUUU");
    ChallengeScreenView& screen = Screen();
    screen.Show();
    Run(3.0f);
    engine::LoopScrollRect& list = *screen.scrollRect();
    const int cells = list.createdCellCount();
    const int elements = Elements(screen);
    EXPECT_LT(cells, 10) << "cells only for the positions in view";
    EXPECT_EQ(elements, cells) << "one element per cell, all of one mode";

    // Across the whole list and back: every bound cell shows its own challenge, and nothing new is made.
    std::vector<float> stops;
    for (float d = 0.0f; d <= 3400.0f; d += 110.0f) stops.push_back(d);
    for (float d = 3400.0f; d >= 0.0f; d -= 170.0f) stops.push_back(d);
    for (const float d : stops) {
        SCOPED_TRACE(d);
        list.SetContentAnchoredPosition({-d, 0.0f});
        int bound = 0;
        for (int index = 0; index < 10; ++index) {
            ChallengeUiView* element = ElementAt(screen, index);
            if (element == nullptr) continue;
            ++bound;
            EXPECT_EQ(element->entity(), Challenge(index));
            EXPECT_EQ(ChildNamed(element->gameObject(), "ChallengeLevel")->GetComponent<UiLabel>()->Text(),
                      std::to_string(index + 1));
        }
        EXPECT_GE(bound, 3);
        EXPECT_EQ(list.createdCellCount(), cells);
        EXPECT_EQ(Elements(screen), elements);
    }

    // A reused element follows its new challenge only: the old one's change no longer reaches it.
    list.SetContentAnchoredPosition({-3400.0f, 0.0f});
    ChallengeUiView* last = ElementAt(screen, 9);
    ASSERT_NE(last, nullptr);
    Challenge(0)->ReplaceChallengeState(ChallengeState::Completed);
    Challenge(9)->ReplaceChallengeState(ChallengeState::Available);
    Frames(1);
    EXPECT_TRUE(ChildNamed(last->gameObject(), "AvailableGroup")->activeSelf());
    EXPECT_FALSE(ChildNamed(last->gameObject(), "CompletedGroup")->activeSelf());
}

TEST_F(ChallengeListScreen, ACellKeepsOneElementPerModeAndShowsOnlyTheOneOfItsChallenge) {
    StartScreens(4);
    Challenge(1)->ReplaceChallengeType("Time");
    Challenge(3)->ReplaceChallengeType("Puzzle");
    engine::GameObject& object = UiObject("Cell");
    auto& cell = object.AddComponent<ChallengeUiViewCell>();
    Contexts& contexts = Contexts::sharedInstance();

    cell.Setup(contexts, *Challenge(0));
    ChallengeUiView* moves = cell.shownElement();
    ASSERT_NE(moves, nullptr);
    EXPECT_NE(dynamic_cast<ChallengeUiViewMoves*>(moves), nullptr);
    EXPECT_EQ(moves->gameObject().name(), "ChallengeUiViewMoves");

    cell.Setup(contexts, *Challenge(1));
    ChallengeUiView* time = cell.shownElement();
    ASSERT_NE(time, nullptr);
    EXPECT_NE(dynamic_cast<ChallengeUiViewTime*>(time), nullptr);
    EXPECT_FALSE(moves->gameObject().activeSelf());
    EXPECT_EQ(moves->entity(), nullptr) << "the hidden element lets its challenge go";

    cell.Setup(contexts, *Challenge(2));
    EXPECT_EQ(cell.shownElement(), moves) << "made once per mode";
    EXPECT_TRUE(moves->gameObject().activeSelf());
    EXPECT_FALSE(time->gameObject().activeSelf());
    EXPECT_EQ(moves->entity(), Challenge(2));
    EXPECT_EQ(cell.elementCount(), 2);

    // A mode without an element: nothing shows, with one warning however often it comes.
    cell.Setup(contexts, *Challenge(3));
    cell.Setup(contexts, *Challenge(3));
    EXPECT_EQ(cell.shownElement(), nullptr);
    EXPECT_FALSE(moves->gameObject().activeSelf());
    int warnings = 0;
    for (const std::string& line : engine::Console::Captured(engine::LogChannel::Warning))
        if (line.find("No Element for Puzzle assigned") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(ChallengeListScreen, UnlockThenPlayFromAListCell) {
    StartScreens(10);
    States("CAUUUUUUUU");
    Challenge(1)->ReplaceChallengeCosts(100);
    wallet->AddCurrency("GC", 100);
    ChallengeScreenView& screen = Screen();
    screen.Show();
    Run(1.0f);
    ChallengeUiView* element = ElementAt(screen, 1);
    ASSERT_NE(element, nullptr);
    engine::PointerEventData click;
    ButtonOf(*element, "UnlockButton").OnPointerClick(click);
    Frames(2);
    EXPECT_EQ(StateOf(1), ChallengeState::Unlocked);
    EXPECT_EQ(wallet->GetBalance("GC"), 0);
    EXPECT_TRUE(ChildNamed(element->gameObject(), "UnlockedGroup")->activeSelf());

    ButtonOf(*element, "PlayButton").OnPointerClick(click);
    EXPECT_EQ(Requests(catalogs->Challenge.ChallengeFadeScreenRef), 1);
    Run(0.5f);
    EXPECT_EQ(StartsOf(1), 1);
}

TEST_F(ChallengeListScreen, TheScreenIgnoredByTheGameUiClosesByItsButtonAndTheBackKey) {
    StartScreens(3);
    ChallengeScreenView& screen = Screen();
    EXPECT_TRUE(own->isGameUiIgnoreModal());
    UiButtonBase& close = *screen.CloseButton.Get(screen.gameObject());
    engine::PointerEventData click;
    close.OnPointerClick(click);
    EXPECT_TRUE(own->isDestroyed());

    ChallengeScreenView& again = Screen();
    GoBackActionsExtension::RunLast(*Contexts::sharedInstance().app);
    EXPECT_TRUE(own->isDestroyed());

    // Leaving for a challenge run, the screen is gone from view at once instead of sliding over the board.
    ChallengeScreenView& third = Screen();
    third.Show();
    Game().ReplaceLevelType("Challenge");
    third.Hide();
    EXPECT_FALSE(third.gameObject().activeSelf());
    (void)again;
}

}  // namespace
}  // namespace corvane::challenge_test
