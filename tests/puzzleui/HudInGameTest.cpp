/*
 * Runs the shipped game with its first board in play and presses real HUD and popup buttons, then
 * steps the game until the result shows. The first fixture finds the HUD; the popup fixture builds
 * on it and lets the automatic player win a board first. Ad requests, retry counts and the
 * completed level count tell whether a press took effect once. One test instead walks through
 * every level and compares its cells with the button rectangles on the screen. Most tests end by
 * checking that no exception was logged.
 */
#include "playthrough/InGameFixture.hpp"

#include <algorithm>

#include "engine/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/Camera.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IQorConfig.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "engine/ui/Image.hpp"
#include "puzzle/hud/GameUiView.hpp"
#include "puzzle/popups/LevelEndPopupView.hpp"
#include "puzzle/popups/RestartButton.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/localization/Localization.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/UiImageButton.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "ui/bottombar/UiBottomUiButton.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane::playthrough {
namespace {

// The shipped game with the first board in play, and its HUD.
class HudInGameTest : public InGameFixture {
protected:
    // The base SetUp has to come first, since it brings up the game whose HUD is searched for
    // here.
    void SetUp() override {
        InGameFixture::SetUp();
        hud = engine::GameObject::FindObjectOfType<Qor::GameUiView>();
        ASSERT_NE(hud, nullptr);
    }

    Qor::GameUiView* hud = nullptr;
};

TEST_F(HudInGameTest, TheSelectorOpensItsScreenWhichClosesAndEndsThePause) {
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    Button("SelectorButton")->InvokeButtonClick();
    EXPECT_TRUE(state.isPause());
    // The wait also asks for the close button because the test presses it next and would otherwise
    // use a null pointer. The pause, in contrast, is expected right after the press, before any
    // step.
    StepUntil([] { return Button("CloseButton") != nullptr && ScreenOpen(); }, 120);
    ASSERT_TRUE(ScreenOpen());
    Steps(30);
    EXPECT_FALSE(hud->gameObject().activeSelf());
    Button("CloseButton")->InvokeButtonClick();
    StepUntil([] { return !ScreenOpen(); }, 120);
    Steps(30);
    EXPECT_FALSE(state.isPause());
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HudInGameTest, RestartCountsTheRetryShowsTheAdAndStartsTheLevelAgain) {
    GameContext& game = *Contexts::sharedInstance().game;
    const int level = game.currentLevel().Value;
    UiButtonBase* restart = Button("RestartButton");
    ASSERT_NE(restart, nullptr);
    restart->InvokeButtonClick();
    // Pressed again with no step in between, while the first retry is still under way: it may add
    // neither a second ad request nor a second count.
    restart->InvokeButtonClick();
    EXPECT_EQ(LevelAds::Requests(), (std::vector<std::string>{"level_retry"}));
    // The metadata is fetched from the context at every step, and its presence is tested first,
    // because the level is being set up again during the wait.
    StepUntil([&] { return game.hasCurrentLevelMetaData() && game.currentLevelMetaData().Data->Retries == 1; }, 10);
    Steps(30);
    EXPECT_EQ(game.currentLevel().Value, level);
    EXPECT_EQ(game.currentLevelMetaData().Data->Retries, 1);
    // A retry is not a completion, so this count stays at zero.
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

// The screen rectangle of a UI object on the overlay canvas (its world corners are pixels).
engine::Rect ScreenRect(const engine::GameObject& object) {
    // The cast is unchecked: the object must have a RectTransform, as UI objects do. With a plain
    // Transform the behaviour would be undefined.
    const auto& rect = static_cast<const engine::RectTransform&>(object.transform());
    const auto corners = rect.GetWorldCorners();
    // Starts from a real corner and not from zero, which would pull the screen's origin into the
    // rectangle. Corners (10, 20), (10, 60), (90, 60) and (90, 20) give x 10 to 90 and y 20 to 60,
    // in whatever order they come.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

TEST_F(HudInGameTest, NoCellOfAnyShippedLevelLiesUnderAButtonOnThePortraitLayout) {
    GameContext& game = *Contexts::sharedInstance().game;
    // Filled once before the level loop, so each level is compared with the button places as they
    // are at this moment.
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    // Every button of the game's interface, the bottom bar's too while it is hidden.
    const engine::Transform* canvas = hud->transform().parent();
    const auto collect = [&](const auto& found) {
        for (const auto* button : found) {
            // Objects outside the canvas that holds the HUD are skipped, so they neither block
            // cells nor disturb the name counts below.
            if (!button->transform().IsChildOf(*canvas)) continue;
            buttons.emplace_back(button->gameObject().name(), ScreenRect(button->gameObject()));
        }
    };
    // Passing true includes inactive objects. The generic lambda accepts the result lists of both
    // button types.
    collect(engine::GameObject::FindObjectsOfType<UiButtonBase>(true));
    collect(engine::GameObject::FindObjectsOfType<UiBottomUiButton>(true));
    const auto named = [&](const std::string& name) {
        return std::count_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.first == name; });
    };
    // Without this check a missing or renamed button would drop out of the list unnoticed and the
    // overlap test would pass without it. A count of two would mean that a button was collected
    // twice.
    for (const char* name : {"PauseButton", "RestartButton", "SelectorButton", "SkinButton", "IdleButton",
                             "ChallengeButton", "SkipButton", "HintButton"}) {
        EXPECT_EQ(named(name), 1) << name;
    }
    const int levels = LevelService::LevelCount();
    const int bonusLevels = static_cast<int>(Contexts::sharedInstance().config->qor()->BonusTextures().size());
    // Both counts must be positive, or the loop would skip one kind of level and still pass.
    ASSERT_GT(levels, 0);
    ASSERT_GT(bonusLevels, 0);
    // One index runs through both kinds. With 3 levels and 2 bonus textures, indexes 0 to 2 are
    // levels 0 to 2, and 3 and 4 are bonus levels 0 and 1.
    for (int index = 0; index < levels + bonusLevels; ++index) {
        const bool bonus = index >= levels;
        const int level = bonus ? index - levels : index;
        // Bonus levels start as the selector starts them.
        game.ReplaceQorLevelType(bonus ? "Bonus" : "Normal");
        // Written after the type, so whoever reacts to the start request finds the matching type
        // already set.
        game.ReplaceStartLevel(level);
        Steps(3);
        const std::string what = (bonus ? "bonus level " : "level ") + std::to_string(level);
        engine::Camera* camera = game.camera().Value;
        int cells = 0;
        for (GameEntity* cell : game.GetGroup(GameMatcher::QorGridCell()).GetEntities()) {
            const engine::Vector2Int at = cell->qorGridCell().Value;
            // The cell's square, projected.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            // Cells are centred on whole coordinates: cell (2, 3) covers x 1.5 to 2.5 and y 2.5 to
            // 3.5. All four corners are projected and the extremes kept, so the result does not
            // depend on which corner lands where on the screen.
            for (float dx : {-0.5f, 0.5f}) {
                for (float dy : {-0.5f, 0.5f}) {
                    const engine::Vector3 s = camera->WorldToScreenPoint({at.x + dx, at.y + dy, 0});
                    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
                }
            }
            const engine::Rect square = engine::Rect::MinMaxRect(x0, y0, x1, y1);
            // Both rectangles are in screen pixels and can be compared directly. The check does
            // not stop the test, so one run lists every covered cell with its level and button.
            for (const auto& [name, rect] : buttons) {
                EXPECT_FALSE(square.Overlaps(rect)) << what << ": cell (" << at.x << ", " << at.y << ") under " << name;
            }
            ++cells;
        }
        // A level whose board was not there yet would have no cells to compare, and would pass
        // without this check.
        EXPECT_GT(cells, 0) << what;
    }
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough

namespace corvane::playthrough {
namespace {

class LevelPopupsInGameTest : public HudInGameTest {
protected:
    // Plays the first board to its end with the automatic player, which then presses nothing.
    void WinFirstLevel() {
        AutoPlayer::Options options;
        options.maxLevels = 1;
        options.continueWith = [](const LevelResult&) { return true; };
        AutoPlayer& player = AddPlayer(std::move(options));
        // Waits for the player to report that it is done, within 3000 steps. A failed ASSERT here
        // leaves only this helper; the calling test goes on to its own check of the popup.
        StepUntil([&] { return player.state() == AutoPlayer::State::Done; }, 3000);
        ASSERT_EQ(player.results().size(), 1u);
        ASSERT_TRUE(player.results()[0].won());
    }
    // A popup counts as open once an entity is linked to it. The result is null until then, so
    // callers poll this while stepping the game.
    static LevelEndPopupView* OpenPopup() {
        for (LevelEndPopupView* popup : engine::GameObject::FindObjectsOfType<LevelEndPopupView>())
            if (popup->LinkedEntity() != nullptr) return popup;
        return nullptr;
    }
};

TEST_F(LevelPopupsInGameTest, TheCompletePopupRevealsItsPartsAndContinuesOnce) {
    WinFirstLevel();
    LevelEndPopupView* popup = nullptr;
    StepUntil([&] { return (popup = OpenPopup()) != nullptr; }, 600);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "QorLevelCompletePopup");
    UiButton* button = popup->ContinueButton.Get(popup->gameObject());
    ASSERT_NE(button, nullptr);
    // The reveal: Continue stays inert until 1.6 s into it.
    ASSERT_TRUE(popup->showTween().IsActive());
    EXPECT_FALSE(button->IsInteractable);
    // The two waits bracket the 1.6 s mark: at 1.5 s the button must still be inert, at 1.65 s it
    // must answer. They read the tween's own time, so the frame length matters little.
    StepUntil([&] { return popup->showTween().Elapsed() >= 1.5f; }, 120);
    EXPECT_FALSE(button->IsInteractable);
    StepUntil([&] { return popup->showTween().Elapsed() >= 1.65f; }, 120);
    EXPECT_TRUE(button->IsInteractable);
    const auto* title = popup->Title.Get(popup->gameObject());
    // Needed for the search below, because an empty string is found in every string.
    EXPECT_FALSE(title->Text().empty());
    // The title is one of the text's entries.
    const std::string titles = Contexts::sharedInstance().app->localization().value->LevelCompleteTitle();
    EXPECT_NE(titles.find(title->Text()), std::string::npos) << title->Text();

    // The button can be pressed earlier, but the test waits until the automatic player too sees
    // the popup as one to answer.
    StepUntil([] { return AutoPlayer::AnsweringPopup() != nullptr; }, 300);
    ASSERT_NE(AutoPlayer::AnsweringPopup(), nullptr);
    button->InvokeButtonClick();
    button->InvokeButtonClick();  // while the interstitial runs: nothing more
    EXPECT_EQ(LevelAds::Requests(), (std::vector<std::string>{"level_complete"}));
    GameContext& game = *Contexts::sharedInstance().game;
    StepUntil([&] { return !game.isLevelComplete(); }, 60);
    Steps(30);
    // One completion and level index 1 show that the double press moved the game on by a single
    // level.
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
    EXPECT_EQ(game.currentLevel().Value, 1);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(LevelPopupsInGameTest, ThePopupsRevealStopsWhenItsEntityGoes) {
    WinFirstLevel();
    LevelEndPopupView* popup = nullptr;
    StepUntil([&] { return (popup = OpenPopup()) != nullptr; }, 600);
    ASSERT_NE(popup, nullptr);
    Steps(10);
    // The reveal must still be running here; had it ended by itself, the last check would prove
    // nothing.
    ASSERT_TRUE(popup->showTween().IsActive());
    popup->LinkedEntity()->isDestroyed(true);
    Steps(2);
    EXPECT_FALSE(popup->showTween().IsActive());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(HudInGameTest, TheMainMenuShowsTheLevelToPlay) {
    Contexts::sharedInstance().gameState->isPause(true);
    Button("PauseButton")->InvokeButtonClick();
    StepUntil([] { return engine::GameObject::Find("CurrentLevel") != nullptr; }, 120);
    engine::GameObject* level = engine::GameObject::Find("CurrentLevel");
    ASSERT_NE(level, nullptr);
    // The label counts from one while the game counts from zero: the first board is index 0 and
    // reads "Level 1".
    EXPECT_EQ(level->GetComponent<UiLabel>()->Text(), "Level 1");
}

TEST_F(HudInGameTest, TheFrameworkRetryRunsItsCallbackAndThenStartsTheLevelAgain) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("FrameworkRestart");
    object->AddComponent<engine::Image>();
    auto& button = object->AddComponent<UiImageButton>();
    // The namespace is spelled out because the HUD has a different class of the same name,
    // Qor::RestartButton.
    auto& restart = object->AddComponent<corvane::RestartButton>();
    int completed = 0;
    GameContext& game = *Contexts::sharedInstance().game;
    // Set before the first press. The inner check fixes the order: the callback runs first, and
    // only then may a start level exist. It captures locals by reference, so it has to run before
    // the test returns.
    restart.OnInterstitialComplete = [&] {
        ++completed;
        EXPECT_FALSE(game.hasStartLevel());  // before the level is asked for again
    };
    Steps(1);
    button.InvokeButtonClick();
    button.InvokeButtonClick();
    // These checks come before any step: the pending state, the "retry" result and the single ad
    // request are all made by the press itself.
    EXPECT_TRUE(restart.pending());
    EXPECT_EQ(game.levelEndResult().Value, "retry");
    EXPECT_EQ(LevelAds::Requests(), (std::vector<std::string>{"level_retry"}));
    Steps(30);
    // The second press came while the first was pending, so the callback and the retry count both
    // stand at one after the steps.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game.currentLevelMetaData().Data->Retries, 1);
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

}  // namespace
}  // namespace corvane::playthrough
