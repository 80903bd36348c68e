/*
 * Builds the main menu on a canvas and sends pointer clicks through the input path to see how its
 * Play button changes the StartRound and Pause flags. Start is not called, so no game systems run
 * and the flags are read just as the menu left them.
 */
#include "PlayFixture.hpp"
#include "engine/ui/Text.hpp"
#include "engine/input/GraphicRaycaster.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/menus/MainMenuView.hpp"
#include "ui/menus/MenuPrefabs.hpp"
#include "ui/label/UiLabel.hpp"

namespace corvane::play_test {

namespace {

class MainMenuTest : public PlayFixture {
public:
    void Click(engine::Vector2 at) {
        // Press and release are both queued before the frame, so a single frame handles the whole
        // click.
        engine::PointerInput::InjectDown(at);
        engine::PointerInput::InjectUp(at);
        Frame();
    }
};

}  // namespace

TEST_F(MainMenuTest, ThePlayButtonStartsTheRoundOrEndsThePause) {
    struct Case {
        const char* name;
        bool paused;
        engine::Vector2 at;
        bool startRound, pausedAfter;
    };
    // The fixture's screen is 360 by 640, so {180, 320} is its centre, where the button lies, and
    // {20, 600} is near a corner.
    const std::vector<Case> cases = {
        {"a click on the button starts the round", false, {180, 320}, true, false},
        {"a click on the button while paused only ends the pause", true, {180, 320}, false, false},
        {"a click beside the button does nothing", false, {20, 600}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, hence this order. Each case needs fresh
        // contexts, or the StartRound flag from the first would still be set in the next.
        TearDown();
        SetUp();
        // The menu on an overlay canvas that takes pointer input, fully shown (its Play button listens).
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>().UpdateRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* menu = engine::GameObject::CreateWith<engine::RectTransform>("QorMainMenu");
        menu->transform().SetParent(&canvas->transform(), false);
        MenuPrefabs::BuildMainMenu(*menu);
        auto* view = menu->GetComponent<MainMenuView>();
        ASSERT_NE(view, nullptr);
        auto* label = menu->GetComponentInChildren<UiLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->LocalizeTextKey(), "MainMenu.PlayButton");
        view->Show();
        contexts->gameState->isPause(c.paused);
        // 60 frames of 0.02 s give the menu 1.2 s to finish showing before the click.
        Frame(60);

        Click(c.at);
        EXPECT_EQ(contexts->gameState->isStartRound(), c.startRound);
        EXPECT_EQ(contexts->gameState->isPause(), c.pausedAfter && c.paused);
    }
}

}  // namespace corvane::play_test
