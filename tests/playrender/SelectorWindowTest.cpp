/*
 * Drives the level selector with real mouse events in the offscreen window. The test first brings
 * the game to a board with known progress, opens the selector from its HUD button, scrolls the
 * list by wheel, and clicks an item to start that level. Input goes through SDL's queue, while the
 * results are read from the game's contexts, the views and the window's pixels. Each stage waits
 * for the previous one to settle, since clicks are aimed at where the widgets stand at that
 * moment.
 */
#include <optional>

#include "engine/ui/LoopScrollRect.hpp"
#include "level/LevelService.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "playrender/OffscreenWindowFixture.hpp"
#include "puzzle/hud/GameUiView.hpp"
#include "puzzle/selector/LevelItemView.hpp"
#include "puzzle/selector/LevelItemViewCell.hpp"
#include "puzzle/selector/LevelSelectorView.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane::playthrough {
namespace {

class SelectorWindowTest : public OffscreenWindowFixture {
protected:
    static GameContext& Game() { return *Contexts::sharedInstance().game; }
    // Three states count as closed: no entity for the screen category, an entity without a stack,
    // and an empty stack.
    static bool ScreenOpen() {
        AppEntity* screens = Contexts::sharedInstance().app->GetEntityWithModalStack(ModalCategory::Screen);
        return screens != nullptr && screens->modalStack().Value && !screens->modalStack().Value->empty();
    }
    // A selector that exists but is inactive is reported as null, so waiting for non-null means
    // waiting until it is shown.
    static Qor::LevelSelectorView* Selector() {
        auto* view = engine::GameObject::FindObjectOfType<Qor::LevelSelectorView>();
        return view != nullptr && view->gameObject().activeInHierarchy() ? view : nullptr;
    }
    // Null when the list has no cell for the position, so callers check the result before using
    // it.
    static Qor::LevelItemView* ItemAt(Qor::LevelSelectorView& view, int position) {
        engine::GameObject* cell = view.scrollRect()->CellFor(position);
        return cell != nullptr ? cell->GetComponent<Qor::LevelItemViewCell>()->itemView() : nullptr;
    }
    // The mean brightness of the window's middle band (where boards and list items are drawn).
    double MiddleBrightness() {
        // Pixel reads the last grabbed picture, so the grab must come first. The three channels
        // are summed, not averaged: the result runs from 0 to 765, over 16 rows of 21 points.
        Grab();
        double sum = 0.0;
        int count = 0;
        for (float y = 700.0f; y <= 1300.0f; y += 40.0f)
            for (float x = 140.0f; x <= 940.0f; x += 40.0f) {
                const std::uint8_t* p = Pixel({x, y});
                sum += p[0] + p[1] + p[2];
                ++count;
            }
        return sum / count;
    }
};

TEST_F(SelectorWindowTest, TheHudButtonOpensTheSelectorWhichScrollsByWheelAndAClickedLevelStartsItsBoard) {
    StartGame();
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    StepUntil([] { return Game().hasCurrentLevel() && engine::GameObject::Find("PlayButton") != nullptr; }, 600);
    state.isStartRound(true);
    StepUntil([] { return !ScreenOpen() && engine::GameObject::Find("SelectorButton") != nullptr; }, 600);
    // Level 6 reached; level 3 played with three stars (it starts without a video).
    LevelService::StartLevel(5);
    // Level indices count from 0: index 2 is level 3, and the 5 started above is level 6.
    LevelService::SetStarsForLevel(2, 3);
    StepUntil([] { return Game().currentLevel().Value == 5; }, 300);
    StepUntil([] { return false; }, 30);

    auto* hud = engine::GameObject::FindObjectOfType<Qor::GameUiView>();
    ASSERT_NE(hud, nullptr);
    const std::optional<engine::Vector2> button = UiScreenPoint::Centre(hud->SelectorButton->gameObject());
    ASSERT_TRUE(button.has_value());
    Click(*button);
    StepUntil([] { return Selector() != nullptr && ScreenOpen(); }, 200);
    Qor::LevelSelectorView* view = Selector();
    ASSERT_NE(view, nullptr);
    // The list may still be scrolling to a cell after it opens. Measuring before that ends would
    // mix this movement with the wheel's.
    StepUntil([view] { return view->isCellCreated() && !view->scrollRect()->isScrollingToCell(); }, 400);
    EXPECT_TRUE(state.isPause());
    // Taken while the list covers the band, for the comparison with the board at the end.
    const double selectorShown = MiddleBrightness();

    // The wheel scrolls the list down and back.
    engine::LoopScrollRect& list = *view->scrollRect();
    const float start = list.scrolledDistance();
    // The point (540, 900) becomes window pixel (135, 255), over the list.
    Wheel({540.0f, 900.0f}, -4.0f);
    StepUntil([] { return false; }, 2);
    EXPECT_GT(list.scrolledDistance(), start + 1.0f);
    // Ten times the turn down, so the list runs into its start, where the distance is 0 whatever
    // position it opened at.
    Wheel({540.0f, 900.0f}, 40.0f);
    StepUntil([] { return false; }, 10);
    EXPECT_NEAR(list.scrolledDistance(), 0.0f, 1.0f);

    // A click on level 3's item starts its board and closes the selector.
    Qor::LevelItemView* item = ItemAt(*view, 2);
    // Position 2 has a cell here because the list was just scrolled back to its start.
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->level(), 2);
    const std::optional<engine::Vector2> at = UiScreenPoint::Centre(item->gameObject());
    ASSERT_TRUE(at.has_value());
    Click(*at);
    StepUntil([] { return !ScreenOpen() && Game().currentLevel().Value == 2; }, 300);
    EXPECT_EQ(Game().currentLevel().Value, 2);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_FALSE(state.isPause());
    // Two seconds of game time for the board to replace the list before the window is read again.
    StepUntil([] { return false; }, 60);
    // The board is drawn where the list was.
    EXPECT_GT(std::abs(MiddleBrightness() - selectorShown), 5.0);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
