// The level's bottom bar as the game ships it (skip and hint buttons), over a themed overlay canvas.

#include "widgets/WidgetsFixture.hpp"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "events/game/GameEventSystems.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "level/rewarded/LevelRewardedVideo.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/standins/QorViews.hpp"
#include "ui/bottombar/BottomUiView.hpp"
#include "ui/bottombar/UiBottomUiButton.hpp"
#include "ui/label/UiLabel.hpp"
#include "ui/widgets/UiScreenPoint.hpp"

namespace corvane::menus_test {
namespace {

using widgets_test::WidgetsTest;

// Puts the shade in a different channel for each colour, so a colour used in the wrong place
// cannot pass: the theme test expects red on the frame and blue on the label. The last two numbers
// are the alphas of a pressed button, 0.7, and of a disabled one, 0.4.
UiBottomUiButtonStyleContent BottomButtonStyle(float shade, const char* sound) {
    return {engine::AudioClip::Create(sound, 0.1f),
            engine::Color(shade, 0, 0, 1),
            engine::Color(0, shade, 0, 1),
            engine::Color(0, 0, shade, 1),
            0.7f,
            0.4f};
}

// The shipped bar linked to a Game entity, the level configuration's threshold at 3 completed levels, and
// the Game event systems run each frame.
class BottomBarTest : public WidgetsTest {
protected:
    // Tests also call this themselves, after TearDown(), to start each case afresh. The theme is
    // filled before Publish(), and the level configuration is in place before the event systems
    // start and the bar is linked.
    void SetUp() override {
        WidgetsTest::SetUp();
        theme._bottomUiButton = BottomButtonStyle(0.5f, "BottomSound");
        Publish();
        PrefabLevelConfig::Read(levelConfig, nlohmann::json{{"MinLevelForBottomUi", 3}});
        contexts->config->SetLevelConfig(&levelConfig);
        gameEvents = std::make_shared<GameEventSystems>(*contexts);
        gameEvents->CommitChanges();
        gameEvents->Initialize();
        // Captures the fixture, not the systems, so the step uses whatever gameEvents holds when
        // it runs.
        extraStep = [this] { gameEvents->Execute(); };

        // Built inactive, as a template is, so the bar sets its buttons up when it first becomes active.
        engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("QorBottomUiSkipHint");
        object->SetActive(false);
        object->transform().SetParent(&canvas->transform(), false);
        Qor::QorViews::BuildBottomUiSkipHint(*object);
        object->SetActive(true);
        bar = object->GetComponent<BottomUiView>();
        bar->Link(*contexts, *contexts->game->CreateEntity());
        Frame();
    }

    // Reports a level by setting the completed and the current level to the same number, then runs
    // a frame. Calling it again with an unchanged number is how the tests make a retry: Level(3)
    // twice is a retry of 3, while a following Level(4) is a fresh level.
    void Level(int completed) {
        contexts->game->ReplaceCompletedLevels(completed);
        contexts->game->ReplaceCurrentLevel(completed);
        Frame();
    }
    // Turns seconds into whole frames at 60 per second; adding 0.5 rounds to the nearest, so 0.25
    // s is 15 frames and 0.6 s is 36.
    static void Wait(float seconds) { Frame(static_cast<int>(seconds * 60.0f + 0.5f)); }
    float Alpha() const { return bar->_canvasGroup.Get(bar->gameObject())->alpha(); }
    // Reads each button's own active flag, so the bar's alpha has no part in it. One inactive
    // button is enough for false.
    bool ButtonsActive() const {
        bool all = true;
        for (const auto& reference : bar->_bottomUiButtons)
            all = all && reference.Get(bar->gameObject())->gameObject().activeSelf();
        return all;
    }
    // The tests rely on the order of the bar's list: 0 is the skip button, 1 the hint button.
    UiBottomUiButton& Widget(int index) const {
        return *bar->_bottomUiButtons[static_cast<std::size_t>(index)].Get(bar->gameObject())->Button();
    }

    // The configuration context is given this object's address, so it has to live as long as the
    // fixture uses the contexts.
    PrefabLevelConfig levelConfig;
    std::shared_ptr<GameEventSystems> gameEvents;
    BottomUiView* bar = nullptr;
};

// The threshold comes first: with 2 completed levels neither a retry nor a hint shows the bar.
// From 3 on, either of them is enough, and a fresh level without a hint still leaves it hidden.
TEST_F(BottomBarTest, ShowsFromTheConfiguredLevelOnForARetryOrAnActiveHint) {
    struct Case {
        const char* name;
        int completed;
        bool hint, retry;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"a retry below the threshold", 2, false, true, false},
        {"a hint below the threshold", 2, true, false, false},
        {"a fresh level without a hint", 3, false, false, false},
        {"a fresh level with a hint", 3, true, false, true},
        {"a retry", 3, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds everything, so the hint and level numbers of the previous case cannot make this
        // one look like a retry.
        TearDown();
        SetUp();
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(ButtonsActive()) << "off when linked";
        // Set before the level is reported, so the hint is already there when the bar reacts to
        // the new level.
        if (c.hint) contexts->game->ReplaceLevelHint(c.completed);
        Level(c.completed);
        if (c.retry) Level(c.completed);
        // Longer than the fade, so the alpha can be compared exactly with 0 or 1.
        Wait(0.6f);
        EXPECT_EQ(Alpha(), c.shown ? 1.0f : 0.0f);
        EXPECT_EQ(ButtonsActive(), c.shown);
    }
}

// Level 4 is reported once and has no hint, so the reason for showing the bar is gone although the
// threshold is still met.
TEST_F(BottomBarTest, ANewLevelAfterARetryHidesItAgain) {
    Level(3);
    Level(3);
    Wait(0.6f);
    ASSERT_EQ(Alpha(), 1.0f);
    Level(4);
    Wait(0.6f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(ButtonsActive());
}

TEST_F(BottomBarTest, ALevelResultFadesItOutAndItsButtonsGoWhenTheFadeEnds) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "failed");
        TearDown();
        SetUp();
        Level(3);
        Level(3);
        Wait(0.6f);
        ASSERT_EQ(Alpha(), 1.0f);
        if (complete)
            contexts->game->isLevelComplete(true);
        else
            contexts->game->isLevelFailed(true);
        Frame();
        // Lands in the middle of the fade. The wide band from 0.1 to 0.9 asks only that the fade
        // is under way, not for a particular curve.
        Wait(0.25f);
        EXPECT_GT(Alpha(), 0.1f);
        EXPECT_LT(Alpha(), 0.9f);
        EXPECT_TRUE(ButtonsActive()) << "still on while fading";
        // Together with the wait above this makes 0.55 s, past the end of the fade; only then do
        // the buttons go inactive.
        Wait(0.3f);
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_FALSE(ButtonsActive());

        // The result gone (the retry of a failed level), the bar comes back.
        if (complete)
            contexts->game->isLevelComplete(false);
        else
            contexts->game->isLevelFailed(false);
        // No level is reported again here: clearing the result is enough, since the retry that
        // showed the bar still holds.
        Frame();
        Wait(0.6f);
        EXPECT_EQ(Alpha(), 1.0f);
        EXPECT_TRUE(ButtonsActive());
    }
}

TEST_F(BottomBarTest, AButtonWithoutListenersNeitherChangesItsLookNorPlaysItsSound) {
    Level(3);
    Level(3);
    Wait(0.6f);
    UiBottomUiButton& skip = Widget(0);
    engine::CanvasGroup& group = *skip.CanvasGroup.Get(skip.gameObject());
    // Taken once the bar is fully shown, and reused for every press in this test.
    const engine::Vector2 at = *UiScreenPoint::Centre(skip.gameObject());

    skip.RemoveAllClickListeners();
    Down(at);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(Sounds().empty());
    // Ends the first press, so that the next Down() starts a new one.
    Up(at);

    int clicks = 0;
    skip.AddClickListener([&](UiBottomUiButton&) { ++clicks; });
    Down(at);
    EXPECT_FLOAT_EQ(group.alpha(), 0.7f) << "pressed";
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, float>>{{"BottomSound", 0.0f}}));
    Up(at);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(clicks, 1);

    // Disabled, it shows the disabled alpha and takes no press.
    bar->_bottomUiButtons[0].Get(bar->gameObject())->SetEnabled(false);
    // 0.4 is the disabled alpha from BottomButtonStyle. The click count below stays at 1, which
    // shows that the listener, though still attached, is not called.
    EXPECT_FLOAT_EQ(group.alpha(), 0.4f);
    Down(at);
    Up(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BottomBarTest, APressOfEachButtonAsksForItsRewardedVideo) {
    std::vector<std::string> videos;
    // Stands in for the video and only records the request. Neither callback is invoked, so no
    // video result comes back to the level between the two presses.
    LevelRewardedVideo::SetHandler(
        [&](const AdCallParameters& parameters, std::function<void(bool)>, std::function<void()>) {
            videos.push_back(parameters.Feature + "/" + parameters.AdLocation);
        });
    Level(3);
    Level(3);
    Wait(0.6f);
    for (int i = 0; i < 2; ++i) {
        const engine::Vector2 at = *UiScreenPoint::Centre(Widget(i).gameObject());
        Down(at);
        Up(at);
    }
    // Feature and location are joined into one string, so this comparison checks both, along with
    // the order of the presses: skip, then hint.
    EXPECT_EQ(videos, (std::vector<std::string>{"level/level_skip", "level/level_hint"}));
}

TEST_F(BottomBarTest, AThemeChangeRecoloursTheButtons) {
    UiBottomUiButton& hint = Widget(1);
    // Both lambdas read the colour anew at each call, so the same expression serves before and
    // after the theme change.
    auto frame = [&] { return hint.Frame.Get(hint.gameObject())->Color(); };
    auto label = [&] { return hint.Label.Get(hint.gameObject())->Label()->color(); };
    Level(3);
    Level(3);
    Wait(0.6f);
    EXPECT_EQ(frame(), engine::Color(0.5f, 0, 0, 1));
    EXPECT_EQ(label(), engine::Color(0, 0, 0.5f, 1));
    EXPECT_EQ(hint.HitArea.Get(hint.gameObject())->Color(), engine::Color(0, 0, 0, 0)) << "an invisible touch area";

    // Static because the configuration context receives its address, which must stay valid after
    // the test body returns, while the fixture is torn down.
    static PrefabThemeConfig dark = theme;
    dark._id = "Dark";
    dark._bottomUiButton = BottomButtonStyle(0.9f, "DarkSound");
    contexts->config->ReplaceThemeConfig(&dark);
    Frame();
    // One frame after the replacement the shade has gone from 0.5 to 0.9 in the same channels,
    // without the bar being linked again.
    EXPECT_EQ(frame(), engine::Color(0.9f, 0, 0, 1));
    EXPECT_EQ(label(), engine::Color(0, 0, 0.9f, 1));
}

}  // namespace
}  // namespace corvane::menus_test
