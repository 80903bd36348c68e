/*
 * Drives the game's HUD view and its retry button by writing components to the contexts, running
 * frames and reading the view back. The base fixture requests the HUD's catalog entry and looks
 * its view up after a frame; the tests then set skin, modal, spread, level or star state and
 * compare plates, visibility, button positions or linked entities. The retry tests build on the
 * same HUD and add a level in play with its metadata. State reaches most checks a frame after it
 * is written, so a check usually follows Frame or Run.
 */
#include "playhud/HudFixture.hpp"

#include "engine/ui/Image.hpp"
#include "level/LevelMetaData.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/hud/GameUiView.hpp"
#include "puzzle/hud/RestartButton.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "puzzle/stars/StarBarView.hpp"
#include "puzzle/stars/StarView.hpp"
#include "ui/widgets/UiImageButton.hpp"

namespace corvane::playhud_test {
namespace {

// The game's HUD asset made from its catalog entry, as the game's initialisation makes it.
class GameUiViewTest : public HudFixture {
protected:
    // The request returns only the entity, so a frame has to pass before its view can be looked
    // up. A failed ASSERT in SetUp keeps the test body from running, which is why the tests use
    // hud without a null check.
    void SetUp() override {
        HudFixture::SetUp();
        entity = Request(catalogs->QorGameUi.QorGameUiRef);
        Frame();
        hud = ViewOf<Qor::GameUiView>(entity);
        ASSERT_NE(hud, nullptr);
    }

    // The order is fixed as selector, challenge, skin, idle: the slide test expects entries 0 and
    // 1 to move by plus OutDistance and entries 2 and 3 by minus.
    std::vector<float> ButtonXs() const {
        std::vector<float> xs;
        for (auto* button : {hud->SelectorButton, hud->ChallengeButton, hud->SkinButton, hud->IdleButton})
            xs.push_back(button->transform().position().x);
        return xs;
    }
    // Clears the flag before setting it, so that each call makes a real change from false to true
    // even if the level was already spread.
    void Spread() {
        contexts->gameState->isQorSpread(false);
        contexts->gameState->isQorSpread(true);
        Frame();
    }
    // Takes the spread flag away before the level changes, so the new level does not begin as one
    // that is already spreading.
    void NextLevel(int level) {
        contexts->gameState->isQorSpread(false);
        game().ReplaceCurrentLevel(level);
        Frame();
    }
    std::vector<float> PlateAlphas() const {
        std::vector<float> alphas;
        for (engine::Image* plate : hud->ButtonBackgrounds) alphas.push_back(plate->color().a);
        return alphas;
    }

    GameEntity* entity = nullptr;
    Qor::GameUiView* hud = nullptr;
};

TEST_F(GameUiViewTest, TheCopyHoldsItsOwnButtonsPlatesAndStarBar) {
    // The list type is written out because the members are pointers to different classes, from
    // which a plain braced list could not deduce one type.
    for (auto* part : std::initializer_list<engine::Component*>{hud->SelectorButton, hud->IdleButton, hud->SkinButton,
                                                                hud->ChallengeButton, hud->StarBar}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->transform().IsChildOf(hud->transform()));
    }
    ASSERT_EQ(hud->ButtonBackgrounds.size(), 4u);
    for (engine::Image* plate : hud->ButtonBackgrounds) EXPECT_TRUE(plate->transform().IsChildOf(hud->transform()));
    // Named after their fields, so scripted presses find them.
    EXPECT_EQ(hud->SelectorButton->gameObject().name(), "SelectorButton");
    EXPECT_EQ(hud->ChallengeButton->gameObject().name(), "ChallengeButton");
    EXPECT_NE(hud->gameObject().GetComponentInChildren<Qor::RestartButton>(true), nullptr);
}

TEST_F(GameUiViewTest, PlatesFollowTheEnvironmentSkin) {
    // No environment skin at all: invisible plates.
    EXPECT_EQ(PlateAlphas(), (std::vector<float>{0, 0, 0, 0}));

    // Only this skin's data sets the flag; the other keeps the default, and the plates are
    // expected to stay at alpha 0 until this skin is selected.
    auto opaque = std::make_shared<Qor::EnvironmentSkinData>();
    opaque->OpaqueButtons = true;
    auto clear = std::make_shared<Qor::EnvironmentSkinData>();
    GameEntity* opaqueSkin = Skin("Stone", opaque, false);
    Skin("Meadow", clear, true);
    Frame();
    // A skin of another kind changes nothing.
    GameEntity* blocks = Skin("Blocks", std::make_shared<Qor::PlaceableSkinData>(), true);
    Frame();
    EXPECT_EQ(PlateAlphas(), (std::vector<float>{0, 0, 0, 0}));
    (void)blocks;

    Select(opaqueSkin);
    Frame();
    // Compares the whole colour, so a plate that became visible but kept a tint would fail too.
    for (engine::Image* plate : hud->ButtonBackgrounds) EXPECT_EQ(plate->color(), engine::Color::white());
}

TEST_F(GameUiViewTest, APopupKeepsTheHudAndAScreenHidesIt) {
    ModalStack(ModalCategory::Popup, 1);
    Frame();
    EXPECT_TRUE(hud->gameObject().activeSelf());
    ModalStack(ModalCategory::Screen, 1);
    Frame();
    EXPECT_FALSE(hud->gameObject().activeSelf());
    // The popup count set above is left at 1, so the HUD has to come back although a popup is
    // still on the stack.
    ModalStack(ModalCategory::Screen, 0);
    Frame();
    EXPECT_TRUE(hud->gameObject().activeSelf());
}

TEST_F(GameUiViewTest, ButtonsSlideOutOnceWhileSpreadingAndBackAtTheNextLevel) {
    game().ReplaceCurrentLevel(0);
    Frame();
    // Taken once the first level is set, as the rest position that every later comparison uses.
    const std::vector<float> start = ButtonXs();
    Spread();
    Spread();  // a second spread in the same level moves nothing more
    Run(0.5f);
    EXPECT_TRUE(hud->buttonsOut());
    const std::vector<float> out = ButtonXs();
    const float d = Qor::GameUiView::OutDistance;
    EXPECT_FLOAT_EQ(out[0], start[0] + d);  // selector
    EXPECT_FLOAT_EQ(out[1], start[1] + d);  // challenge
    EXPECT_FLOAT_EQ(out[2], start[2] - d);  // skin
    EXPECT_FLOAT_EQ(out[3], start[3] - d);  // idle

    // The next level comes while the slide still runs: the slide ends first, so they come back exactly.
    NextLevel(1);
    // Single frames separate these level changes and spreads, far less than the half second given
    // to a slide elsewhere, so the movements overlap. If a slide took its start from a half-way
    // position, the buttons would come to rest beside their old places.
    Spread();
    NextLevel(2);
    Run(0.5f);
    EXPECT_FALSE(hud->buttonsOut());
    // Vector equality allows no rounding, unlike the EXPECT_FLOAT_EQ checks above: the buttons
    // must return to the very same values.
    EXPECT_EQ(ButtonXs(), start);
    // A level set up without a spread moves nothing.
    NextLevel(3);
    Run(0.5f);
    EXPECT_EQ(ButtonXs(), start);
}

TEST_F(GameUiViewTest, TheSelectorDoesNothingOnceTheRoundIsOver) {
    const auto screens = [this] { return game().GetGroup(GameMatcher::ModalCategory()).GetEntities().size(); };
    // One flag is set in each pass and the other cleared, so either of them must block the press
    // without the other.
    for (const bool won : {true, false}) {
        game().isQorWon(won);
        game().isQorRoundFinished(!won);
        hud->SelectorButton->InvokeButtonClick();
        Frame();
        EXPECT_EQ(screens(), 0u);
        EXPECT_FALSE(contexts->gameState->isPause());
    }
}

TEST_F(GameUiViewTest, TheStarBarIsLinkedToAnEntityOfItsOwn) {
    Qor::StarBarView* bar = hud->StarBar;
    ASSERT_NE(bar->LinkedEntity(), nullptr);
    EXPECT_NE(bar->LinkedEntity(), entity);
    game().ReplaceCurrentLevel(0);
    game().ReplaceQorRequiredCoverageForStars({10, 20, 30});
    // With a progress of 0.5 the last star, whose entry in the list is 30, has to be reached.
    game().ReplaceQorStarProgress(0.5f);
    Run(2);
    EXPECT_TRUE(bar->StarViews[2]->IsReached());
    // The HUD going takes the bar's entity with it.
    GameEntity* barEntity = bar->LinkedEntity();
    // The bar's entity was fetched before this line because the bar goes with the HUD and cannot
    // be asked for it later.
    entity->isDestroyed(true);
    Frame(2);
    EXPECT_FALSE(barEntity->isEnabled());
}

// The retry button of the HUD on a level in play.
class RestartButtonTest : public GameUiViewTest {
protected:
    // The metadata pointer is shared with the game's component, so a test can read Retries from
    // data after a press. The button is taken from the retry component's own object, and presses
    // go through it.
    void SetUp() override {
        GameUiViewTest::SetUp();
        restart = hud->gameObject().GetComponentInChildren<Qor::RestartButton>(true);
        ASSERT_NE(restart, nullptr);
        button = restart->GetComponent<UiButtonBase>();
        game().ReplaceCurrentLevel(4);
        data = std::make_shared<LevelMetaData>();
        game().ReplaceCurrentLevelMetaData(4, "Normal", data);
        game().ReplaceQorLevelType("Normal");
        Frame();
    }
    Qor::RestartButton* restart = nullptr;
    UiButtonBase* button = nullptr;
    std::shared_ptr<LevelMetaData> data;
};

TEST_F(RestartButtonTest, ABonusLevelStartsAgainAtOnceWithoutCountOrAd) {
    game().ReplaceQorLevelType("Bonus");
    game().ReplaceQorBonusLevelIndex(2);
    // No frame runs between the press and the checks, so the click itself has to ask for the
    // start. The level asked for is the bonus index 2, not the current level 4.
    button->InvokeButtonClick();
    EXPECT_EQ(game().startLevel().Value, 2);
    EXPECT_EQ(game().qorLevelType().Value, "Bonus");
    EXPECT_TRUE(contexts->gameState->isStartRound());
    EXPECT_EQ(data->Retries, 0);
    EXPECT_TRUE(LevelAds::Requests().empty());
    EXPECT_FALSE(game().hasLevelEndResult());
}

TEST_F(RestartButtonTest, AnEndedLevelIgnoresTheRetry) {
    // First complete without failed, then failed without complete: each end state must stop the
    // retry by itself.
    for (const bool complete : {true, false}) {
        game().isLevelComplete(complete);
        game().isLevelFailed(!complete);
        button->InvokeButtonClick();
        // Two frames give work that a press might have put off the time to show up before the
        // checks.
        Frame(2);
        EXPECT_EQ(data->Retries, 0);
        EXPECT_TRUE(LevelAds::Requests().empty());
        EXPECT_FALSE(game().hasStartLevel());
    }
}

}  // namespace
}  // namespace corvane::playhud_test
