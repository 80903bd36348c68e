#include "playthrough/InGameFixture.hpp"

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LoopScrollRect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/hud/GameUiView.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "puzzle/selector/LevelBonusItemView.hpp"
#include "puzzle/selector/LevelButton.hpp"
#include "puzzle/selector/LevelItemView.hpp"
#include "services/assets/Assets.hpp"
#include "puzzle/selector/LevelItemViewCell.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/selector/LevelSelectorView.hpp"
#include "puzzle/selector/SelectorRewardedVideo.hpp"
#include "services/ads/AdService.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiAnimation.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane::playthrough {
namespace {

using Item = Qor::LevelSelectorView::Item;

TEST(LevelSelectorLayout, BonusLevelsFollowEverySevenLevelsButNeverTheLast) {
    struct Case {
        const char* name;
        int normals, bonuses;
        std::vector<int> bonusPositions;
        std::size_t count;
    };
    const Case cases[] = {
        {"20 levels, 5 bonus levels", 20, 5, {7, 15}, 22},    {"6 levels", 6, 5, {}, 6},
        {"7 levels: none after the last one", 7, 5, {}, 7},   {"8 levels", 8, 5, {7}, 9},
        {"more slots than bonus images", 40, 2, {7, 15}, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Item> items = Qor::LevelSelectorView::Layout(c.normals, c.bonuses);
        EXPECT_EQ(items.size(), c.count);
        std::vector<int> bonusAt;
        int normal = 0, bonus = 0;
        for (std::size_t p = 0; p < items.size(); ++p) {
            if (items[p].bonus) {
                bonusAt.push_back(static_cast<int>(p));
                EXPECT_EQ(items[p].level, bonus++);
            } else {
                EXPECT_EQ(items[p].level, normal++);  // the normal levels keep their order
            }
        }
        EXPECT_EQ(bonusAt, c.bonusPositions);
        EXPECT_EQ(normal, c.normals);
    }
}

// The shipped game with its first board in play; the level selector opened through the HUD's button.
class LevelSelectorTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        Qor::SelectorRewardedVideo::SetHandler(
            [this](const AdCallParameters& parameters, std::function<void(bool)> onResult, std::function<void()>) {
                videos.push_back(parameters.Feature + "/" + parameters.AdLocation);
                pending = std::move(onResult);
            });
    }

    static GameContext& Game() { return *Contexts::sharedInstance().game; }

    // Opens the selector from the HUD and waits until its list has scrolled to where it goes.
    Qor::LevelSelectorView& Open() {
        auto* hud = engine::GameObject::FindObjectOfType<Qor::GameUiView>();
        EXPECT_NE(hud, nullptr);
        hud->SelectorButton->InvokeButtonClick();
        StepUntil([] { return engine::GameObject::FindObjectOfType<Qor::LevelSelectorView>() != nullptr; }, 120);
        auto* view = engine::GameObject::FindObjectOfType<Qor::LevelSelectorView>();
        EXPECT_NE(view, nullptr);
        // The list fills (or refreshes) once the screen has slid in.
        StepUntil([] { return ScreenOpen(); }, 120);
        Steps(30);
        StepUntil([view] { return view->isCellCreated() && !view->scrollRect()->isScrollingToCell(); }, 300);
        return *view;
    }

    // The item shown at list position `position` (null when not bound).
    static Qor::LevelItemView* ItemAt(Qor::LevelSelectorView& view, int position) {
        engine::GameObject* cell = view.scrollRect()->CellFor(position);
        return cell != nullptr ? cell->GetComponent<Qor::LevelItemViewCell>()->itemView() : nullptr;
    }

    // Waits until the selector has slid away (a pick or its back arrow closed it).
    static void WaitClosed(Qor::LevelSelectorView& view) {
        StepUntil([&view] { return !ScreenOpen() && !view.gameObject().activeSelf(); }, 120);
    }
    static void Close(Qor::LevelSelectorView& view) {
        Button("CloseButton")->InvokeButtonClick();
        WaitClosed(view);
    }

    // Makes `highest` the highest level reached (its board starts) and waits for its board.
    static void Reach(int highest) {
        LevelService::StartLevel(highest);
        StepUntil([highest] { return Game().hasCurrentLevel() && Game().currentLevel().Value == highest; }, 120);
        Steps(5);
    }

    void Answer(bool success) {
        ASSERT_TRUE(pending);
        auto answer = std::move(pending);
        pending = nullptr;
        answer(success);
    }

    std::vector<std::string> videos;
    std::function<void(bool)> pending;
};

TEST_F(LevelSelectorTest, ItemsShowWhatIsReachedAndTheFirstShowScrollsTowardsTheHighestLevel) {
    Reach(9);
    LevelService::SetStarsForLevel(3, 3);
    LevelService::SetStarsForLevel(4, 1);
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    Qor::LevelSelectorView& view = Open();
    EXPECT_TRUE(state.isPause());
    engine::LoopScrollRect& list = *view.scrollRect();
    // Only the rows in view (and one line beyond each edge) have cells.
    EXPECT_LT(list.createdCellCount(), list.totalCount);
    // Position 9 (the highest level index as a list position) is in view: its line opens the list's view.
    ASSERT_NE(ItemAt(view, 9), nullptr);

    const auto normal = [&](int position) {
        Qor::LevelItemView* item = ItemAt(view, position);
        EXPECT_NE(item, nullptr) << position;
        EXPECT_FALSE(item->isBonus()) << position;
        return item;
    };
    // Position 10 is level 9 (bonus 0 sits at 7): the highest level blinks without a badge.
    Qor::LevelItemView* highest = normal(10);
    EXPECT_EQ(highest->level(), 9);
    EXPECT_TRUE(highest->isActive());
    EXPECT_TRUE(highest->isBlinking());
    EXPECT_FALSE(highest->Badge()->activeSelf());
    Qor::LevelItemView* above = normal(11);
    EXPECT_FALSE(above->isActive());
    EXPECT_TRUE(above->InactiveParent()->activeSelf());
    EXPECT_FALSE(above->isBlinking());
    list.ScrollToCell(0, 0);
    Qor::LevelItemView* three = normal(3);
    EXPECT_TRUE(three->isActive());
    EXPECT_TRUE(three->Badge()->activeSelf());
    EXPECT_FALSE(three->isBlinking());
    EXPECT_TRUE(three->PreviewObject()->activeSelf());
    EXPECT_FALSE(three->Retry()->activeSelf());
    EXPECT_EQ(three->ActiveLevelText()->Label()->text(), "4");
    Qor::LevelItemView* four = normal(4);
    EXPECT_FALSE(four->PreviewObject()->activeSelf());  // fewer than three stars: the retry marker instead
    EXPECT_TRUE(four->Retry()->activeSelf());
    ASSERT_EQ(four->Stars().size(), 3u);
    EXPECT_EQ(four->Stars()[0]->sprite(), four->_activeStar);
    EXPECT_EQ(four->Stars()[1]->sprite(), four->_inactiveStar);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelSelectorTest, APickStartsALevelAtOnceOrAfterARetryVideoAndClosesTheSelector) {
    Reach(6);
    LevelService::SetStarsForLevel(2, 3);
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    Qor::LevelSelectorView* view = &Open();
    view->scrollRect()->ScrollToCell(0, 0);

    // Closing the selector ends the pause.
    Close(*view);
    ASSERT_FALSE(ScreenOpen());
    EXPECT_EQ(Game().currentLevel().Value, 6);
    EXPECT_FALSE(state.isPause());

    view = &Open();
    view->scrollRect()->ScrollToCell(0, 0);
    engine::PointerEventData click;
    ItemAt(*view, 8)->OnPointerClick(click);  // position 8 is level index 7, above the highest: ignored
    EXPECT_FALSE(ItemAt(*view, 8)->isActive());
    EXPECT_TRUE(videos.empty());
    EXPECT_TRUE(ScreenOpen());

    // Three stars: at once, as a new round of a normal level.
    ItemAt(*view, 2)->OnPointerClick(click);
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(Game().startLevel().Value, 2);
    EXPECT_EQ(Game().qorLevelType().Value, "Normal");
    EXPECT_TRUE(state.isStartRound());
    EXPECT_FALSE(state.isPause());
    WaitClosed(*view);
    EXPECT_EQ(Game().currentLevel().Value, 2);

    // Fewer stars: after the retry video, and only when it was watched; a press while it plays is ignored.
    view = &Open();
    view->scrollRect()->ScrollToCell(0, 0);
    ItemAt(*view, 1)->OnPointerClick(click);
    ItemAt(*view, 1)->OnPointerClick(click);
    EXPECT_EQ(videos, (std::vector<std::string>{"/retry_levelselector"}));
    Answer(false);
    Steps(3);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_EQ(Game().currentLevel().Value, 2);
    ItemAt(*view, 1)->OnPointerClick(click);
    Answer(true);
    WaitClosed(*view);
    EXPECT_EQ(Game().currentLevel().Value, 1);

    // With ads disabled every reached level starts at once.
    AdService::Instance().AdsDisabled(true);
    view = &Open();
    view->scrollRect()->ScrollToCell(0, 0);
    EXPECT_TRUE(ItemAt(*view, 4)->PreviewObject()->activeSelf());
    ItemAt(*view, 4)->OnPointerClick(click);
    EXPECT_EQ(videos.size(), 2u);
    EXPECT_EQ(Game().startLevel().Value, 4);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelSelectorTest, BonusItemsShowTheirLockOrUnlockByVideoAndStartAsBonusLevels) {
    Game().ReplaceQorCurrentStars(40);
    Reach(13);
    Qor::LevelSelectorView* view = &Open();
    view->scrollRect()->ScrollToCell(15, 0);
    Qor::LevelItemView* bonus1 = ItemAt(*view, 15);
    ASSERT_NE(bonus1, nullptr);
    ASSERT_TRUE(bonus1->isBonus());
    EXPECT_EQ(bonus1->level(), 1);
    EXPECT_FALSE(bonus1->isActive());
    EXPECT_TRUE(bonus1->BonusLockIcon()->activeSelf());
    EXPECT_FALSE(bonus1->BonusWatchButton()->activeSelf());
    EXPECT_EQ(bonus1->BonusStarLabel()->Label()->text(), "40/45");
    engine::PointerEventData click;
    bonus1->OnPointerClick(click);  // below level 14 the video is not offered
    EXPECT_TRUE(videos.empty());
    Close(*view);

    Reach(21);
    view = &Open();
    view->scrollRect()->ScrollToCell(23, 0);
    Qor::LevelItemView* bonus2 = ItemAt(*view, 23);
    ASSERT_NE(bonus2, nullptr);
    EXPECT_EQ(bonus2->level(), 2);
    EXPECT_TRUE(bonus2->BonusWatchButton()->activeSelf());
    EXPECT_FALSE(bonus2->BonusLockIcon()->activeSelf());
    bonus2->OnPointerClick(click);
    EXPECT_EQ(videos, (std::vector<std::string>{"/unlock_bonus"}));
    Answer(true);
    for (int b = 0; b <= 2; ++b) EXPECT_TRUE(LevelService::HasUnlockedBonusLevel(b)) << b;
    EXPECT_FALSE(LevelService::HasUnlockedBonusLevel(3));
    EXPECT_EQ(Game().qorLevelType().Value, "Bonus");
    EXPECT_EQ(Game().qorBonusLevelIndex().Value, 2);
    EXPECT_EQ(Game().startLevel().Value, 2);
    WaitClosed(*view);
    EXPECT_EQ(Game().qorLevelType().Value, "Bonus");

    // An unlocked bonus level starts at once.
    view = &Open();
    view->scrollRect()->ScrollToCell(7, 0);
    Qor::LevelItemView* bonus0 = ItemAt(*view, 7);
    EXPECT_TRUE(bonus0->isActive());
    EXPECT_TRUE(bonus0->BonusActiveParent()->activeSelf());
    bonus0->OnPointerClick(click);
    EXPECT_EQ(videos.size(), 1u);
    EXPECT_EQ(Game().qorBonusLevelIndex().Value, 0);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelSelectorTest, AVideoAnsweredAfterTheSelectorClosedGrantsNothing) {
    Reach(3);
    Qor::LevelSelectorView* view = &Open();
    view->scrollRect()->ScrollToCell(0, 0);
    engine::PointerEventData click;
    ItemAt(*view, 1)->OnPointerClick(click);
    ASSERT_EQ(videos.size(), 1u);
    Close(*view);
    Answer(true);
    Steps(5);
    EXPECT_EQ(Game().currentLevel().Value, 3);
    EXPECT_FALSE(Contexts::sharedInstance().gameState->isStartRound());
}

TEST_F(LevelSelectorTest, APickWhileAWonFrontierLevelWaitsOnItsPopupKeepsThatWinOnce) {
    Reach(4);
    GameContext& game = Game();
    ASSERT_EQ(LevelService::CompletedLevels(), 4);
    ASSERT_TRUE(game.hasCurrentLevelMetaData());
    EXPECT_EQ(game.currentLevelMetaData().Level, 4);
    game.isLevelComplete(true);
    Qor::LevelSelectorActions::Start(Contexts::sharedInstance(), 1, false);
    Qor::LevelSelectorActions::Start(Contexts::sharedInstance(), 1, false);  // a second pick makes no more
    EXPECT_EQ(LevelService::CompletedLevels(), 5);
    EXPECT_EQ(LevelService::HighestLevel(), 5);
    StepUntil([] { return Game().currentLevel().Value == 1; }, 120);
    Steps(5);
    EXPECT_EQ(LevelService::HighestLevel(), 5);
    EXPECT_EQ(LevelService::CompletedLevels(), 5);

    // A lost level, or a replayed one below the frontier, makes no progress.
    game.isLevelComplete(true);  // level 1 replayed and won: its record is not the frontier's
    Qor::LevelSelectorActions::Start(Contexts::sharedInstance(), 2, false);
    EXPECT_EQ(LevelService::CompletedLevels(), 5);
    EXPECT_EQ(LevelService::HighestLevel(), 5);
}

TEST_F(LevelSelectorTest, TheListScrollsByDragAndWheelReusingItsCellsAndLaterShowsOnlyRefresh) {
    Reach(0);
    Qor::LevelSelectorView& view = Open();
    engine::LoopScrollRect& list = *view.scrollRect();
    EXPECT_FLOAT_EQ(list.scrolledDistance(), 0.0f);
    engine::PointerInput::InjectDown({540, 600});
    for (int y = 620; y <= 1400; y += 20) engine::PointerInput::InjectMove({540, static_cast<float>(y)});
    engine::PointerInput::InjectUp({540, 1400});
    Steps(2);
    const float dragged = list.scrolledDistance();
    EXPECT_GT(dragged, 500.0f);
    // At most seven lines of three are ever bound at once (the view holds a part of five, plus the margins).
    const int cells = list.createdCellCount();
    EXPECT_LE(cells, 21);
    engine::PointerInput::InjectScroll({540, 900}, {0, -5});
    Steps(2);
    EXPECT_NEAR(list.scrolledDistance(), dragged + 5 * list.scrollSensitivity, 0.5f);
    EXPECT_EQ(list.createdCellCount(), cells);
    EXPECT_EQ(Game().currentLevel().Value, 0);  // the drag was no click on an item

    // Closed and opened again (the pooled screen, linked anew): no refill, the list stays where it was.
    const float before = list.scrolledDistance();
    Close(view);
    EXPECT_FALSE(Contexts::sharedInstance().gameState->isPause());
    Qor::LevelSelectorView& again = Open();
    EXPECT_EQ(&again, &view);
    EXPECT_FLOAT_EQ(again.scrollRect()->scrolledDistance(), before);
    EXPECT_EQ(again.scrollRect()->createdCellCount(), cells);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelSelectorTest, TheStandAloneBonusItemShowsItsLockOrStarsBlinksWhenUnlockableAndStartsItsLevel) {
    Game().ReplaceQorCurrentStars(40);
    Reach(13);
    engine::AsyncOperationHandle<engine::GameObject*> handle;
    engine::GameObject* object = Assets::InstantiateAssetReference<engine::GameObject>(
        Assets::CatalogCollection()->LevelSelector.LevelBonusItemRef, handle, nullptr);
    ASSERT_NE(object, nullptr);
    Qor::LevelBonusItemView* item = object->GetComponent<Qor::LevelBonusItemView>();
    ASSERT_NE(item, nullptr);
    item->Setup(1);
    item->SetActive();
    EXPECT_EQ(item->levelType, "Bonus");
    EXPECT_FALSE(item->isActive());
    EXPECT_TRUE(item->InactiveParent()->activeSelf());
    EXPECT_TRUE(item->LockIcon()->activeSelf());
    EXPECT_FALSE(item->WatchButton()->activeSelf());
    EXPECT_EQ(item->StarLabel()->Label()->text(), "40/45");
    EXPECT_FALSE(item->isBlinking());  // below level 14 it may not be unlocked yet
    engine::PointerEventData click;
    item->OnPointerClick(click);
    EXPECT_TRUE(videos.empty());

    // From level 14 on it blinks, and a click asks for the unlocking video; a press while it plays is ignored.
    Reach(14);
    item->UpdateStars();
    EXPECT_TRUE(item->WatchButton()->activeSelf());
    EXPECT_TRUE(item->isBlinking());
    item->OnPointerClick(click);
    item->OnPointerClick(click);
    EXPECT_EQ(videos, (std::vector<std::string>{"/unlock_bonus"}));
    Answer(false);
    EXPECT_FALSE(LevelService::HasUnlockedBonusLevel(1));
    item->OnPointerClick(click);
    Answer(true);
    EXPECT_TRUE(LevelService::HasUnlockedBonusLevel(1));
    EXPECT_TRUE(item->isActive());
    EXPECT_TRUE(item->ActiveParent()->activeSelf());
    EXPECT_EQ(Game().qorLevelType().Value, "Bonus");
    EXPECT_EQ(Game().startLevel().Value, 1);
    EXPECT_EQ(Game().qorBonusLevelIndex().Value, 1);

    // Unlocked: its stored stars, and a click starts it at once.
    LevelService::SetStarsForBonusLevel(1, 2);
    item->UpdateStars();
    ASSERT_EQ(item->Stars().size(), 3u);
    EXPECT_TRUE(item->Stars()[0]->enabled());
    EXPECT_EQ(item->Stars()[1]->sprite(), item->_activeStar);
    EXPECT_EQ(item->Stars()[2]->sprite(), item->_inactiveStar);
    Game().ReplaceStartLevel(0);
    item->OnPointerClick(click);
    EXPECT_EQ(videos.size(), 2u);
    EXPECT_EQ(Game().startLevel().Value, 1);
    engine::GameObject::Destroy(object);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelSelectorTest, TheLevelButtonsAnimationsRunOnlyWhileABonusLevelCanBePlayed) {
    auto* hud = engine::GameObject::FindObjectOfType<Qor::GameUiView>();
    ASSERT_NE(hud, nullptr);
    auto* button = hud->SelectorButton->gameObject().GetComponent<Qor::LevelButton>();
    ASSERT_NE(button, nullptr);
    // An animation of the button's object, disabled and enabled by it.
    struct Pulse : engine::Cloneable<Pulse, UiAnimation> {
        void StartAnimation() override {}
        void StopAnimation() override {}
    };
    auto& pulse = button->gameObject().AddComponent<Pulse>();
    button->_animations.emplace_back(&pulse);
    EXPECT_FALSE(Game().hasQorCanPlayBonusLevel());  // nothing in the game sets it
    Game().ReplaceQorCanPlayBonusLevel(1);
    Steps(1);
    EXPECT_TRUE(pulse.enabled());
    Game().RemoveQorCanPlayBonusLevel();
    Steps(1);
    EXPECT_FALSE(pulse.enabled());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
