#include "playthrough/InGameFixture.hpp"

#include <functional>
#include <string>
#include <vector>

#include "engine/PlayerPrefsStore.hpp"
#include "engine/input/PointerInput.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/rewarded/LevelRewardedVideo.hpp"
#include "level/skip/LevelSkipView.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/hints/HintService.hpp"
#include "puzzle/hints/LevelHintView.hpp"
#include "puzzle/popups/LevelCompletePopupView.hpp"
#include "puzzle/selector/LevelSelectorActions.hpp"
#include "puzzle/tutorial/TutorialView.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "ui/bottombar/UiBottomUiButton.hpp"

namespace corvane::playthrough {
namespace {

// The shipped game in play with the bottom bar's videos answered by the test.
class HintAndSkipTest : public InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        LevelRewardedVideo::SetHandler(
            [this](const AdCallParameters& parameters, std::function<void(bool)> onResult, std::function<void()>) {
                videos.push_back(parameters.Feature + "/" + parameters.AdLocation);
                pending = std::move(onResult);
            });
    }

    static GameContext& Game() { return *Contexts::sharedInstance().game; }

    // The bar's button of the game (not a template's), once the bar shows it.
    template <class T>
    static T* Shown() {
        for (T* found : engine::GameObject::FindObjectsOfType<T>(true))
            if (found->gameObject().activeInHierarchy()) return found;
        return nullptr;
    }
    static LevelSkipView* Skip() { return Shown<LevelSkipView>(); }
    static Qor::LevelHintView* Hint() { return Shown<Qor::LevelHintView>(); }

    static bool Enabled(BottomUiButton* button) { return button != nullptr && button->Button()->IsInteractable; }
    static void Press(BottomUiButton* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerEventData click;
        button->Button()->OnPointerClick(click);
    }

    // Plays `level` and then again, as a retry: the bottom bar shows on the second board.
    static void PlayTwice(int level) {
        for (int time = 0; time < 2; ++time) {
            LevelService::StartLevel(level);
            Steps(2);
            StepUntil([level] { return Game().hasCurrentLevel() && Game().currentLevel().Value == level; }, 120);
            Steps(5);
        }
        StepUntil([] { return Skip() != nullptr && Hint() != nullptr; }, 120);
        Steps(2);
    }

    static Qor::TutorialView* Hand() {
        for (Qor::TutorialView* found : engine::GameObject::FindObjectsOfType<Qor::TutorialView>(true))
            if (found->hand() != nullptr) return found;
        return nullptr;
    }

    void Answer(bool watched) {
        ASSERT_TRUE(pending);
        auto answer = std::move(pending);
        pending = nullptr;
        answer(watched);
    }

    std::vector<std::string> videos;
    std::function<void(bool)> pending;
};

TEST_F(HintAndSkipTest, AWatchedSkipVideoCompletesTheLevelWithThreeStarsAndTheCompletePopupFollows) {
    PlayTwice(7);
    ASSERT_TRUE(Enabled(Skip()));
    ASSERT_TRUE(Enabled(Hint()));
    Press(Skip());
    Press(Skip());  // pending: ignored
    EXPECT_EQ(videos, (std::vector<std::string>{"level/level_skip"}));
    EXPECT_FALSE(Enabled(Skip()));
    Answer(true);

    EXPECT_EQ(LevelService::GetStarsForLevel(7), 3);
    ASSERT_TRUE(Game().hasCurrentLevelMetaData());
    EXPECT_TRUE(Game().currentLevelMetaData().Data->Skipped);
    EXPECT_EQ(Game().levelEndResult().Value, "skip");
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_FALSE(Enabled(Skip()));  // until the next level
    EXPECT_GT(StepUntil([] { return engine::GameObject::FindObjectOfType<LevelCompletePopupView>() != nullptr; }, 300),
              0);
    EXPECT_NE(engine::GameObject::FindObjectOfType<LevelCompletePopupView>(), nullptr);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HintAndSkipTest, AnUnwatchedLateOrFailedLevelVideoGrantsNothing) {
    PlayTwice(7);
    // Not watched to the end: the button comes back, nothing changes.
    Press(Skip());
    Answer(false);
    EXPECT_TRUE(Enabled(Skip()));
    EXPECT_EQ(LevelService::GetStarsForLevel(7), 0);
    EXPECT_FALSE(Game().isLevelComplete());

    // Answered after another board started: nothing for either board.
    Press(Hint());
    ASSERT_EQ(videos.size(), 2u);
    PlayTwice(8);
    Answer(true);
    EXPECT_FALSE(Qor::HintService::Instance().IsHintEnabled(7, "Normal"));
    EXPECT_FALSE(Qor::HintService::Instance().IsHintEnabled(8, "Normal"));
    EXPECT_TRUE(Enabled(Hint()));

    // On a failed level both are disabled; a video answered after the failure grants nothing.
    LevelSkipView* skip = Skip();
    Qor::LevelHintView* hint = Hint();
    Press(skip);
    Game().isLevelFailed(true);
    Steps(1);
    EXPECT_FALSE(Enabled(skip));
    EXPECT_FALSE(Enabled(hint));
    Answer(true);
    EXPECT_EQ(LevelService::GetStarsForLevel(8), 0);
    EXPECT_FALSE(Game().isLevelComplete());
    EXPECT_FALSE(Enabled(skip));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HintAndSkipTest, TheNextLevelAfterAFailureEnablesTheButtonsAgain) {
    PlayTwice(7);
    LevelSkipView* skip = Skip();
    Game().isLevelFailed(true);
    Steps(1);
    EXPECT_FALSE(Enabled(skip));
    Game().isLevelFailed(false);
    LevelService::StartLevel(8);
    StepUntil([] { return Game().currentLevel().Value == 8; }, 120);
    Steps(5);
    EXPECT_TRUE(Enabled(skip));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HintAndSkipTest, APuzzleHintRestartsTheLevelWithTheHandAndKeepsItForLaterPlays) {
    PlayTwice(7);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_FALSE(Hand()->visible());
    Press(Hint());
    EXPECT_EQ(videos, (std::vector<std::string>{"level/level_hint"}));
    Answer(true);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("HintEnabled7", 0), 1);
    EXPECT_EQ(Game().startLevel().Value, 7);
    EXPECT_TRUE(Contexts::sharedInstance().gameState->isStartRound());
    Steps(30);
    EXPECT_EQ(Game().currentLevel().Value, 7);
    EXPECT_TRUE(Hand()->visible());
    EXPECT_FALSE(Game().hasLevelHint());  // the framework's hint is not the puzzle's
    EXPECT_TRUE(Enabled(Hint()));         // and may be bought again

    // Another level has no hand; level 7 has it again later.
    PlayTwice(8);
    EXPECT_FALSE(Hand()->visible());
    LevelService::StartLevel(7);
    StepUntil([] { return Game().currentLevel().Value == 7; }, 120);
    Steps(20);
    EXPECT_TRUE(Hand()->visible());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HintAndSkipTest, OnABonusLevelTheHintRestartsItAndTheSkipStoresItsStarsUnderItsBonusIndex) {
    PlayTwice(9);
    LevelService::SetStarsForLevel(1, 1);
    Qor::LevelSelectorActions::Start(Contexts::sharedInstance(), 1, true);
    StepUntil([] { return Game().currentLevel().Value == 1; }, 120);
    StepUntil([] { return Enabled(Hint()); }, 120);
    ASSERT_EQ(Game().qorLevelType().Value, "Bonus");

    Press(Hint());
    Answer(true);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("BonusHintEnabled1", 0), 1);
    EXPECT_EQ(engine::PlayerPrefsStore::Instance().GetInt("HintEnabled1", 0), 0);
    EXPECT_EQ(Game().startLevel().Value, 1);
    EXPECT_EQ(Game().qorLevelType().Value, "Bonus");
    Steps(30);
    EXPECT_EQ(Game().qorBonusLevelIndex().Value, 1);
    EXPECT_TRUE(Hand()->visible());

    StepUntil([] { return Enabled(Skip()); }, 120);
    Press(Skip());
    Answer(true);
    EXPECT_EQ(LevelService::GetStarsForBonusLevel(1), 3);
    EXPECT_EQ(LevelService::GetStarsForLevel(1), 1);  // the normal level of the same number is not touched
    EXPECT_TRUE(Game().isLevelComplete());
    EXPECT_EQ(Game().qorLevelType().Value, "Normal");
    EXPECT_TRUE(Game().isQorFlagJustCompletedBonusLevel());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HintAndSkipTest, TheFrameworkHintIsActiveUntilItsLevelIsCompletedAndSkipStaysUsable) {
    PlayTwice(7);
    // The framework's button, on an object of its own next to the shipped bar.
    engine::GameObject* object = engine::GameObject::Create("FrameworkHint");
    auto& widget = object->AddComponent<UiBottomUiButton>();
    auto& view = object->AddComponent<LevelHintView>();
    view._button = &widget;
    view.Setup(Contexts::sharedInstance());
    Steps(2);
    ASSERT_TRUE(Enabled(&view));
    const int completed = LevelService::CompletedLevels();

    Press(&view);
    EXPECT_EQ(videos, (std::vector<std::string>{"level/level_hint"}));
    Answer(true);
    ASSERT_TRUE(Game().hasLevelHint());
    EXPECT_EQ(Game().levelHint().Value, completed);
    EXPECT_TRUE(Game().currentLevelMetaData().Data->Hint);
    EXPECT_EQ(Game().levelEndResult().Value, "hint");
    EXPECT_FALSE(Enabled(&view));
    Steps(30);
    EXPECT_EQ(Game().currentLevel().Value, 7);
    EXPECT_EQ(LevelService::UserData().GetInt(std::string(LevelService::LevelHintKey)), completed);
    EXPECT_FALSE(Enabled(&view));
    StepUntil([] { return Skip() != nullptr; }, 60);
    EXPECT_TRUE(Enabled(Skip()));  // a skip does not look at the hint

    // The level completed: the hint goes, its key too, and the button comes back.
    LevelService::StartLevel(8);
    StepUntil([] { return Game().currentLevel().Value == 8; }, 120);
    Steps(5);
    EXPECT_FALSE(Game().hasLevelHint());
    EXPECT_FALSE(LevelService::UserData().HasKey(std::string(LevelService::LevelHintKey)));
    EXPECT_TRUE(Enabled(&view));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
